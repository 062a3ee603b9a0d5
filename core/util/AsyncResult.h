#pragma once
// Outcome of an asynchronous operation.

#include "core/util/EnumUtils.h"

enum class AsyncResult : int {
    None = 0,
    Succeeded = 1,
    Failed = 2,
};
ENUM_NAMES(AsyncResult, None, Succeeded, Failed)
