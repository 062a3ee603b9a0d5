#pragma once
// What the onboarding hand shows the child.

#include "core/util/EnumUtils.h"

enum class OnboardingGesture : int {
    TAP = 0,
    DRAG = 1,
    FLIP = 2,
    SHAKE = 3,
};
ENUM_NAMES(OnboardingGesture, TAP, DRAG, FLIP, SHAKE)
