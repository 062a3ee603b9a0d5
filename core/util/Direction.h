/*
 * Numbers the four directions and the centre from 0 to 4.
 */
#pragma once
// Grid directions.

#include "core/util/EnumUtils.h"

enum class Direction { up = 0, down = 1, left = 2, right = 3, center = 4 };
ENUM_NAMES(Direction, up, down, left, right, center)
