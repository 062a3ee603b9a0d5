#pragma once
// The palette (asset "ColorsData"). Swatch colours are "RRGGBB" texts.

#include <string>
#include <utility>
#include <vector>

#include "content/tables/BaseInventoryData.h"
#include "content/tables/DataFile.h"
#include "engine/math/Color.h"

class SwatchData : public BaseInventoryData {
public:
    std::string Name;
    std::string Color;

    SwatchData() = default;
    // Id = name; Color = the colour's upper-case "RRGGBB".
    SwatchData(const engine::Color& color, std::string name) : BaseInventoryData(std::move(name)), Color(color.ToHexRGB()) {}
    // Id = name; Color = the hex text as given.
    SwatchData(std::string hex, std::string name) : BaseInventoryData(std::move(name)), Color(std::move(hex)) {}
};
JSON_DECLARE_RECORD(SwatchData)

class ColorsData : public DataFile {
public:
    std::vector<SwatchData> Colors;
    std::vector<std::string> BasicColors;
    std::vector<std::string> StampColors;
    std::vector<std::string> EggColors;
    std::vector<std::string> ColorPopColors;
    std::vector<std::string> CrayonSortColors;
    std::vector<std::string> ColorBotsColors;
    std::vector<std::string> ShapesColors;
    std::vector<std::string> LettersColors;
};
JSON_DECLARE_RECORD(ColorsData)
