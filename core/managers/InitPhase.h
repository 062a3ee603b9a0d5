#pragma once
// A manager life-cycle phase, as named in logs and in the start-up sequences.

#include <cstdint>

#include "core/util/EnumUtils.h"

enum class InitPhase : int32_t {
    Initialize = 0,
    Activate = 1,
    Shutdown = 2,
};
ENUM_NAMES(InitPhase, Initialize, Activate, Shutdown)
