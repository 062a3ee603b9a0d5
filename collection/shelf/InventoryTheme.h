#pragma once
// The shelf themes, one per row of the shelf table, named exactly like the rows.

#include "core/util/EnumUtils.h"

enum class InventoryTheme : int {
    Pets = 0,
    Safari = 1,
    WhimsyPets = 2,
    OceanPets = 3,
};
ENUM_NAMES(InventoryTheme, Pets, Safari, WhimsyPets, OceanPets)
