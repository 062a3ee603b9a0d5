#pragma once
// The screen's orientation as the UI sees it: Portrait when the height is at least the width.

#include "core/util/EnumUtils.h"

enum class OrientationType : int {
    Landscape = 0,
    Portrait = 1,
};
ENUM_NAMES(OrientationType, Landscape, Portrait)
