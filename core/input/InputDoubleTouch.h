#pragma once
// Handler of two-finger events (pinch and rotate start, update, end): both fingers' positions.

#include "core/signals/Callback.h"
#include "engine/math/Vector3.h"

using InputDoubleTouch = Callback<engine::Vector3, engine::Vector3>;
