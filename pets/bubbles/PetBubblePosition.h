/*
 * Numbers the slots a bubble can take, with None below zero and a custom block set apart from 100.
 */
#pragma once
// The bubble slots round a pet's head.

#include <cstdint>

#include "core/util/EnumUtils.h"

enum class PetBubblePosition : int32_t {
    None = -1,
    Any = 0,
    Top = 1,
    TopLeft = 2,
    Left = 3,
    TopRight = 4,
    Right = 5,
    // From here CustomN is 100 + N, so Custom7 is 107.
    Custom = 100,
    Custom1 = 101,
    Custom2 = 102,
    Custom3 = 103,
    Custom4 = 104,
    Custom5 = 105,
    Custom6 = 106,
    Custom7 = 107,
    Custom8 = 108,
    Custom9 = 109,
    Custom10 = 110,
};
ENUM_NAMES(PetBubblePosition, None, Any, Top, TopLeft, Left, TopRight, Right, Custom, Custom1, Custom2, Custom3,
           Custom4, Custom5, Custom6, Custom7, Custom8, Custom9, Custom10)
