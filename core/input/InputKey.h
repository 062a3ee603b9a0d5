#pragma once
// Handler of keystrokes: one method of one object, taking the Keystroke.

#include "core/input/Keystroke.h"
#include "core/signals/Callback.h"

using InputKey = Callback<Keystroke>;
