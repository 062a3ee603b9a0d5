#pragma once
// What a wet area leaves on a pet's feet.

#include <cstdint>

#include "core/util/EnumUtils.h"

enum class PetWetFeetFXType : int32_t { None = 0, Raindbow = 1, Mud = 2, Lava = 3 };
ENUM_NAMES(PetWetFeetFXType, None, Raindbow, Mud, Lava)
