#pragma once
// The kinds of the tool box's drawers; a drawer's template is its kind's name + "Drawer".

#include "core/util/EnumUtils.h"

enum class ColorDrawer : int {
    Colors = 0,
    Tools = 1,
    Stamps = 2,
    Stickers = 3,
    Patterns = 4,
    Selected = 5,
    Effects = 6,
};
ENUM_NAMES(ColorDrawer, Colors, Tools, Stamps, Stickers, Patterns, Selected, Effects)
