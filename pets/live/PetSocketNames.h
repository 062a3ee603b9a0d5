#pragma once
// The bone names that are sockets, shared by the live pet and the part-based body. PELVIS and
// NECK have no bone name, so no skeleton has them.

#include <map>
#include <string>

#include "pets/live/PetSocket.h"

class PetSocketNames {
public:
    PetSocketNames() = delete;
    static std::map<std::string, PetSocket> Table();
};
