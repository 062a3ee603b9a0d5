#pragma once
// Handler of one-position input events (down, update, up, tap, double tap, drag start and end).

#include "core/signals/Callback.h"
#include "engine/math/Vector3.h"

using InputPosition = Callback<engine::Vector3>;
