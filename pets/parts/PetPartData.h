#pragma once
// One choosable part: its type, its template and its weight in the random choice.

#include <string>

#include "content/tables/BaseData.h"
#include "pets/parts/PetPartType.h"

class PetPartData : public BaseData {
public:
    PetPartType Type = PetPartType::NONE;
    std::string PrefabId;
    float Weight = 0.0f;
};
