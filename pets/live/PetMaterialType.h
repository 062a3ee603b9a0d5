#pragma once
// Which of a pet's material instances an operation means.

#include <cstdint>

#include "core/util/EnumUtils.h"

enum class PetMaterialType : int32_t { NONE = 0, HEAD = 1, FACE = 2, BODY = 3, EYESLEFT = 4, EYESRIGHT = 5, MISC = 6 };
ENUM_NAMES(PetMaterialType, NONE, HEAD, FACE, BODY, EYESLEFT, EYESRIGHT, MISC)
