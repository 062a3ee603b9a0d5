#pragma once
// Aspect class of the screen, by width over height.

#include <cstdint>

#include "core/util/EnumUtils.h"

enum class AspectType : int32_t {
    Tablet = 0,
    Phone = 1,
    Wide = 2,
};
ENUM_NAMES(AspectType, Tablet, Phone, Wide)
