#pragma once
// The life-cycle state of a manager. The order matters: progress counts the managers
// whose state is at or above a threshold.

#include <cstdint>

#include "core/util/EnumUtils.h"

enum class InitState : int32_t {
    Uninitialized = 0,
    Failed = 1,
    Initializing = 2,
    Initialized = 3,
    Activating = 4,
    Active = 5,
    ShuttingDown = 6,
};
ENUM_NAMES(InitState, Uninitialized, Failed, Initializing, Initialized, Activating, Active, ShuttingDown)
