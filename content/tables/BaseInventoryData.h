#pragma once
// Base of inventory rows and of the resolved inventory items: an id and a group.

#include <string>
#include <utility>

#include "content/tables/BaseData.h"

class BaseInventoryData : public BaseData {
public:
    std::string Group;

    BaseInventoryData() = default;
    explicit BaseInventoryData(std::string id) : BaseData(std::move(id)) {}
};
JSON_DECLARE_RECORD(BaseInventoryData)
