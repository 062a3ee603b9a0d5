#pragma once
// The languages the app supports, in value order.

#include "core/util/EnumUtils.h"

enum class Language : int {
    English = 0,
    Spanish = 1,
    French = 2,
    German = 3,
    Italian = 4,
    Dutch = 5,
    Portuguese = 6,
    Czech = 7,
    Polish = 8,
    Hungarian = 9,
    None = 10,
};
ENUM_NAMES(Language, English, Spanish, French, German, Italian, Dutch, Portuguese, Czech, Polish, Hungarian, None)
