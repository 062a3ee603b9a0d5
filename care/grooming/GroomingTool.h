#pragma once
// The grooming tool kinds and the place's logic states.

#include "core/util/EnumUtils.h"

namespace Grooming {

enum class GroomingTool {
    None = 0,
    Brush = 1,
    Clippers = 2,
    Buffer = 3,
    HairDryer = 4,
    Perfume = 5,
    Flower = 6,
    Bowtie = 7,
    FlowerHat = 8,
    CrayonHat = 9,
    TiaraHat = 10
};

// Intro until the first pet is set up, Cleaning while dirt is left, Decorate after; Finished is
// never entered.
enum class GroomingState { Intro = 0, Cleaning = 1, Decorate = 2, Finished = 3 };

}  // namespace Grooming

ENUM_NAMES(Grooming::GroomingTool, None, Brush, Clippers, Buffer, HairDryer, Perfume, Flower, Bowtie, FlowerHat, CrayonHat, TiaraHat)
ENUM_NAMES(Grooming::GroomingState, Intro, Cleaning, Decorate, Finished)
