#pragma once
// The life cycle of a place: loaded and initialising, entering, active, exiting, and inactive
// before its machine starts and after its exit.

#include <cstdint>

#include "core/util/EnumUtils.h"

enum class LocationState : int32_t {
    Inactive = 0,
    Entering = 1,
    Active = 2,
    Exiting = 3,
    Loading = 4,
};
ENUM_NAMES(LocationState, Inactive, Entering, Active, Exiting, Loading)
