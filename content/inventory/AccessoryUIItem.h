/*
 * Ties an accessory's inventory id and type to two shared sprites, which are either passed at
 * construction or assigned later through the public fields.
 */
#pragma once
// An accessory's icons for the accessory drawer.

#include <memory>
#include <string>
#include <utility>

#include "content/tables/AccessoriesData.h"
#include "content/tables/BaseInventoryData.h"
#include "engine/render/Sprite.h"

class AccessoryUIItem : public BaseInventoryData {
public:
    AccessoryType Type = AccessoryType::NONE;
    std::shared_ptr<engine::Sprite> Icon;
    std::shared_ptr<engine::Sprite> Shadow;

    // Both sprites stay null here, so code drawing the item has to allow for that until they are
    // assigned.
    AccessoryUIItem(std::string id, AccessoryType type) : BaseInventoryData(std::move(id)), Type(type) {}
    AccessoryUIItem(std::string id, AccessoryType type, std::shared_ptr<engine::Sprite> icon,
                    std::shared_ptr<engine::Sprite> shadow)
        : BaseInventoryData(std::move(id)), Type(type), Icon(std::move(icon)), Shadow(std::move(shadow)) {}
};
