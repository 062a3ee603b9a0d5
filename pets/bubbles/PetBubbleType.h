#pragma once
// The care bubbles a pet shows or asks with.

#include <cstdint>

#include "core/util/EnumUtils.h"

enum class PetBubbleType : int32_t { None = 0, Wash = 1, Color = 2, Feed = 3, Groom = 4, Checkup = 5 };
ENUM_NAMES(PetBubbleType, None, Wash, Color, Feed, Groom, Checkup)
