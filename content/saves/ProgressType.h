#pragma once
// Sizes of a progress award on the meter.

#include "core/util/EnumUtils.h"

enum class ProgressType : int {
    Small = 0,
    Med = 1,
    Large = 2,
    Fill = 3,
};
ENUM_NAMES(ProgressType, Small, Med, Large, Fill)
