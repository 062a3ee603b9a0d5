/*
 * Puts a shelf theme's colours, tile pattern and pet ids in one row, with the themes in one list.
 */
#pragma once
// The shelf themes table (asset "InventoryShelfData"). Colours are hex texts without "#".

#include <string>
#include <vector>

#include "content/tables/BaseData.h"
#include "content/tables/DataFile.h"

class PetInventoryData : public BaseData {
public:
    std::string Name;  // the theme's key
    std::string GradientTopColor;
    std::string TopColor;
    std::string EdgeColor;
    std::string BottomColor;
    std::string BottomGradientColor;
    std::string TilePattern;
    float TilePatternZAngle = 0.0f;
    std::string TileGradientColor;
    std::string UIThemeColor;
    std::vector<std::string> PetIds;
    // Starts at 0, not 1, so a row built in code must set a scale itself to have one.
    float PatternScale = 0.0f;
};
JSON_DECLARE_RECORD(PetInventoryData)

class PetsInventoryData : public DataFile {
public:
    std::vector<PetInventoryData> Themes;
};
JSON_DECLARE_RECORD(PetsInventoryData)
