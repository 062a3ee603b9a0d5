#pragma once
// An inventory item of one part with its loaded template.

#include <memory>

#include "content/tables/BaseInventoryData.h"
#include "engine/assets/ObjectTemplate.h"
#include "pets/parts/PetPartType.h"

class PetPartItem : public BaseInventoryData {
public:
    PetPartType Type = PetPartType::NONE;
    std::shared_ptr<engine::ObjectTemplate> PartPrefab;
};
