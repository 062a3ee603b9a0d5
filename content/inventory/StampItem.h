/*
 * Bundles a stamp's id, name, group and sprite, all handed over at construction by move.
 */
#pragma once
// A stamp with its loaded sprite.

#include <memory>
#include <string>
#include <utility>

#include "content/tables/BaseInventoryData.h"
#include "engine/render/Sprite.h"

class StampItem : public BaseInventoryData {
public:
    std::shared_ptr<engine::Sprite> Stamp;
    std::string Name;

    StampItem(std::string id, std::string name, std::string group, std::shared_ptr<engine::Sprite> stamp)
        : BaseInventoryData(std::move(id)), Stamp(std::move(stamp)), Name(std::move(name)) {
        // Group is an inherited member, which an initialiser list cannot name, so it is assigned
        // in the body.
        Group = std::move(group);
    }
};
