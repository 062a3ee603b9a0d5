#pragma once
// The kinds of part a part-based pet is assembled from.

#include <cstdint>

#include "core/util/EnumUtils.h"

enum class PetPartType : int32_t { NONE = 0, BASE = 1, HEAD = 2, TOP_HEAD = 3, SIDE_HEAD = 4, BODY = 5, TAIL = 6 };
ENUM_NAMES(PetPartType, NONE, BASE, HEAD, TOP_HEAD, SIDE_HEAD, BODY, TAIL)
