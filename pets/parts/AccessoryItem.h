#pragma once
// An inventory item of one accessory with its loaded template; its group is its type's name.

#include <memory>
#include <string>
#include <utility>

#include "content/tables/AccessoriesData.h"
#include "content/tables/BaseInventoryData.h"
#include "engine/assets/ObjectTemplate.h"

class AccessoryItem : public BaseInventoryData {
public:
    AccessoryItem(std::string id, AccessoryType type, std::shared_ptr<engine::ObjectTemplate> prefab)
        : BaseInventoryData(std::move(id)), Type(type), AccessoryPrefab(std::move(prefab)) {
        Group = EnumUtils::ToString(type);
    }

    AccessoryType Type = AccessoryType::NONE;
    std::shared_ptr<engine::ObjectTemplate> AccessoryPrefab;
};
