#pragma once
// The life of one drawer: made (Inactive), filled (Closed), sliding in, shown, sliding out.

#include "core/util/EnumUtils.h"

enum class DrawerState : int {
    Inactive = 0,
    Closed = 1,
    Opening = 2,
    Open = 3,
    Closing = 4,
};
ENUM_NAMES(DrawerState, Inactive, Closed, Opening, Open, Closing)
