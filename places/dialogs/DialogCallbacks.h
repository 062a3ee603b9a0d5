#pragma once
// The callbacks of the dialog framework; each is called at most once per request.

#include <functional>

#include "core/util/AsyncResult.h"

// Initialisation callback of a show request: Succeeded with the screen once it is ready to enter,
// or Failed with none.
template <class T>
using DialogResult = std::function<void(AsyncResult result, T* dialog)>;
// Reports that a screen has entered or exited (Succeeded), or that the request failed (Failed).
using DialogTransitionCallback = std::function<void(AsyncResult result)>;
// The result of a screen's initialisation.
using ResultCallback = std::function<void(AsyncResult result)>;
