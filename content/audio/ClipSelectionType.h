#pragma once
// How a play request of an AudioItem picks its clip.

#include "core/util/EnumUtils.h"

enum class ClipSelectionType {
    PlayFirst = 0,       // always the first clip
    PlayRandom = 1,      // a uniformly random clip
    PlayInSequence = 2,  // clip PlayCount modulo the clip count
    FirstThenLoop = 3,   // the first clip once, then another one, looped
};
ENUM_NAMES(ClipSelectionType, PlayFirst, PlayRandom, PlayInSequence, FirstThenLoop)
