#pragma once
// The look a place asks of the navigation bar's back button. None looks like Back.

#include <cstdint>

#include "core/util/EnumUtils.h"

enum class NavigationButtonType : int32_t {
    Back = 0,
    Cancel = 1,
    None = 2,
};
ENUM_NAMES(NavigationButtonType, Back, Cancel, None)
