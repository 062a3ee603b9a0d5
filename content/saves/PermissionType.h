#pragma once
// The device permissions the app asks for.

#include "core/util/EnumUtils.h"

enum class PermissionType : int {
    CAMERA = 0,
    MICROPHONE = 1,
    PHOTOLIB = 2,
};
ENUM_NAMES(PermissionType, CAMERA, MICROPHONE, PHOTOLIB)
