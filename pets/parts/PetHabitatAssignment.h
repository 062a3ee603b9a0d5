#pragma once
// Which habitat a player's pet lives in. Neither read from data nor stored.

#include <string>

class PetHabitatAssignment {
public:
    std::string PetId;
    std::string HabitatId;
};
