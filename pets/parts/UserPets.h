#pragma once
// A player's own part-based pets. Neither read from data nor stored.

#include <vector>

#include "content/tables/DataFile.h"
#include "pets/parts/PetDefinition.h"

class UserPets : public DataFile {
public:
    std::vector<PetDefinition> Pets;
};
