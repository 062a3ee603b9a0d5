#pragma once
// The stamps table (asset "StampsData"). Default is the stamp selected when the
// colouring HUD opens.

#include <string>
#include <utility>
#include <vector>

#include "content/tables/BaseInventoryData.h"
#include "content/tables/DataFile.h"
#include "content/tables/InventoryGroupData.h"

class StampData : public BaseInventoryData {
public:
    std::string Asset;

    StampData() = default;
    explicit StampData(std::string asset) : Asset(std::move(asset)) {}
};
JSON_DECLARE_RECORD(StampData)

class StampsData : public DataFile {
public:
    std::vector<StampData> Stamps;
    std::vector<InventoryGroupData> Groups;
    std::string Default;
};
JSON_DECLARE_RECORD(StampsData)
