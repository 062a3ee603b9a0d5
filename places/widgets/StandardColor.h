#pragma once
// The background colours of a StandardButton; DoodleColorsUtil holds their colours.

#include "core/util/EnumUtils.h"

enum class StandardColor : int {
    Gold = 0,
    Green = 1,
    Red = 2,
    Blue = 3,
    Aqua = 4,
    Pink = 5,
    Purple = 6,
    AltPink = 7,
    PaleGreen = 8,
    PalePurple = 9,
};
ENUM_NAMES(StandardColor, Gold, Green, Red, Blue, Aqua, Pink, Purple, AltPink, PaleGreen, PalePurple)
