#pragma once
// Handler of drag updates: the position and the movement since the previous update.

#include "core/signals/Callback.h"
#include "engine/math/Vector3.h"

using InputPositionDelta = Callback<engine::Vector3, engine::Vector3>;
