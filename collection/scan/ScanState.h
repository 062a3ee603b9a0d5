#pragma once
// What the scanner is doing.

#include "core/util/EnumUtils.h"

enum class ScanState : int {
    Scanning = 0,
    AwardPet = 1,  // a code was read and is being looked up or answered
};
ENUM_NAMES(ScanState, Scanning, AwardPet)
