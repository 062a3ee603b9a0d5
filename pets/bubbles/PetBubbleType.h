/*
 * Gives the kinds of bubble content fixed numbers, from None at 0 to Checkup at 28.
 */
#pragma once
// The bubbles a pet shows: care buttons, speech requests and emotion clouds.

#include <cstdint>

#include "core/util/EnumUtils.h"

// The numbers run without a gap and are written out, so a new entry takes 29 at the end and leaves
// the others as they are.
enum class PetBubbleType : int32_t {
    None = 0,
    Wash = 1,
    Soap = 2,
    Rinse = 3,
    Feed = 4,
    Color = 5,
    Flavor = 6,
    Treat = 7,
    Happy = 8,
    Joy = 9,
    Smile = 10,
    Angry = 11,
    Sad = 12,
    Excited = 13,
    Love = 14,
    Surprised = 15,
    Random = 16,
    Sleepy = 17,
    Dizzy = 18,
    Confused = 19,
    Disgust = 20,
    Bored = 21,
    Clipper = 22,
    Brush = 23,
    Buffer = 24,
    HairDryer = 25,
    Perfume = 26,
    Groom = 27,
    Checkup = 28,
};
ENUM_NAMES(PetBubbleType, None, Wash, Soap, Rinse, Feed, Color, Flavor, Treat, Happy, Joy, Smile, Angry, Sad, Excited,
           Love, Surprised, Random, Sleepy, Dizzy, Confused, Disgust, Bored, Clipper, Brush, Buffer, HairDryer, Perfume,
           Groom, Checkup)
