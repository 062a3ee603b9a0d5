#pragma once
// A treat of the feeding place; its template carries the id of the treat row it was loaded for.
// For now a stand-in holding that id.

#include <string>

#include "engine/core/Component.h"

class PetTreat : public engine::Component {
public:
    std::string TypeId;
};
