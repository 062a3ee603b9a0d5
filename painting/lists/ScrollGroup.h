#pragma once
// One group of a grouped scroll list: the group's id, name and icon key and its items in order.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/tables/BaseInventoryData.h"

class ScrollGroup {
public:
    std::string Id;
    std::string GroupName;
    std::string GroupAsset;
    std::vector<std::shared_ptr<BaseInventoryData>> Items;

    ScrollGroup() = default;
    // Keeps its own copy of the item list.
    ScrollGroup(std::string id, std::string name, std::string asset,
                std::vector<std::shared_ptr<BaseInventoryData>> items)
        : Id(std::move(id)), GroupName(std::move(name)), GroupAsset(std::move(asset)), Items(std::move(items)) {}
};
