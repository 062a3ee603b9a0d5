#pragma once
// The outcome of a start-up sequence or of a manager reset.

#include <cstdint>

#include "core/util/EnumUtils.h"

enum class InitResult : int32_t {
    None = 0,
    Success = 1,
    Fail = 2,
    Cancel = 3,
};
ENUM_NAMES(InitResult, None, Success, Fail, Cancel)
