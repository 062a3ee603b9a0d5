#pragma once
// The drives of a pet's mind.

#include "core/util/EnumUtils.h"

enum class TraitType : int { ACTIVE = 0, SLEEPY = 1, RESTLESS = 2, CURIOUS = 3, PLAYFUL = 4, REACTIVE = 5 };
ENUM_NAMES(TraitType, ACTIVE, SLEEPY, RESTLESS, CURIOUS, PLAYFUL, REACTIVE)
