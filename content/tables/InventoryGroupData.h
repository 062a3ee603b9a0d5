#pragma once
// A group of the sticker, stamp and line-art drawers. Rows name it by Id in their
// Group; groups are ordered by ascending Sort.

#include <cstdint>
#include <string>
#include <utility>

#include "content/tables/BaseInventoryData.h"

class InventoryGroupData : public BaseInventoryData {
public:
    int32_t Sort = 0;
    std::string Name;
    std::string Asset;  // key of the group's icon

    InventoryGroupData() = default;
    explicit InventoryGroupData(std::string asset) : Asset(std::move(asset)) {}
    InventoryGroupData(std::string id, std::string name, int32_t sort)
        : BaseInventoryData(std::move(id)), Sort(sort), Name(std::move(name)) {}

    // Negative, zero or positive as this group sorts before, with or after the other;
    // only Sort counts.
    int CompareTo(const InventoryGroupData& other) const { return Sort < other.Sort ? -1 : (Sort > other.Sort ? 1 : 0); }
    bool operator<(const InventoryGroupData& other) const { return Sort < other.Sort; }
};
JSON_DECLARE_RECORD(InventoryGroupData)
