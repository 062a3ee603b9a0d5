#pragma once
// A treat of the feeding place; its assets are set when the place loads them.

#include <memory>
#include <string>
#include <utility>

#include "content/tables/BaseInventoryData.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Sprite.h"

class PetTreatItem : public BaseInventoryData {
public:
    std::shared_ptr<engine::Sprite> Icon;
    std::shared_ptr<engine::Sprite> Thumbnail;
    std::shared_ptr<engine::ObjectTemplate> TreatPrefab;

    explicit PetTreatItem(std::string id) : BaseInventoryData(std::move(id)) {}
};
