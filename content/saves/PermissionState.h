#pragma once
// The last answer given to a device permission.

#include "core/util/EnumUtils.h"

enum class PermissionState : int {
    NOT_ASKED = 0,
    GRANTED = 1,
    DENIED = 2,
};
ENUM_NAMES(PermissionState, NOT_ASKED, GRANTED, DENIED)
