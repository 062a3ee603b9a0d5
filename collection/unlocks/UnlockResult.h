#pragma once
// The outcome of a product-code lookup.

#include "core/util/EnumUtils.h"

enum class UnlockResult : int {
    Success = 0,
    ProductScanned = 1,  // every pet of the product is owned and none can be upgraded
    ThemeScanned = 2,    // the same for a mystery pack's theme
};
ENUM_NAMES(UnlockResult, Success, ProductScanned, ThemeScanned)
