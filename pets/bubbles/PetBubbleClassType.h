/*
 * Names the bubble classes that decide template, slot order and blocking.
 */
#pragma once
// The three bubble kinds.

#include <cstdint>

#include "core/util/EnumUtils.h"

enum class PetBubbleClassType : int32_t { None = -1, Any = 0, Speech = 1, Button = 2, Cloud = 3 };
ENUM_NAMES(PetBubbleClassType, None, Any, Speech, Button, Cloud)
