#pragma once
// The habitat of every player's pet. Neither read from data nor stored.

#include <vector>

#include "content/tables/DataFile.h"
#include "pets/parts/PetHabitatAssignment.h"

class PetHabitatAssignments : public DataFile {
public:
    std::vector<PetHabitatAssignment> Assignments;
};
