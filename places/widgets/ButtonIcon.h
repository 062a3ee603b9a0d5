#pragma once
// The icon styles of a StandardButton. Custom keeps the template's icon; every other member
// names a built-in sprite (StandardButton::IconPath).

#include "core/util/EnumUtils.h"

enum class ButtonIcon : int {
    Custom = 0,
    Back = 1,
    Close = 2,
    SaveToDevice = 3,
    SaveToGallery = 4,
    Play = 5,
    Undo = 6,
    Complete = 7,
    Menu = 8,
};
ENUM_NAMES(ButtonIcon, Custom, Back, Close, SaveToDevice, SaveToGallery, Play, Undo, Complete, Menu)
