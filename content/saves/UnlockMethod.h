#pragma once
// How a pet was unlocked.

#include "core/util/EnumUtils.h"

enum class UnlockMethod : int {
    Debug = 0,
    Reward = 1,
    Scan = 2,
    Code = 3,
    Manual = 4,
};
ENUM_NAMES(UnlockMethod, Debug, Reward, Scan, Code, Manual)
