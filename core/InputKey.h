#pragma once
// Handler of keystrokes: one method of one object, taking the Keystroke.

#include "core/Callback.h"
#include "core/Keystroke.h"

using InputKey = Callback<Keystroke>;
