#pragma once
// An accessories table that no asset feeds; asking the data manager for it yields nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "content/tables/BaseInventoryData.h"
#include "content/tables/DataFile.h"
#include "core/util/EnumUtils.h"

enum class AccessoryType : int32_t { NONE = 0, HEAD = 1, FACE = 2, CHEST = 3, BACK = 4, COSTUME = 5 };
ENUM_NAMES(AccessoryType, NONE, HEAD, FACE, CHEST, BACK, COSTUME)

class AccessoryData : public BaseInventoryData {
public:
    AccessoryType Type = AccessoryType::NONE;
    std::string AccessoryId;
    std::string Icon;
};
JSON_DECLARE_RECORD(AccessoryData)

class AccessoriesData : public DataFile {
public:
    std::vector<AccessoryData> Accessories;
};
JSON_DECLARE_RECORD(AccessoriesData)
