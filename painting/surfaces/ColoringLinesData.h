#pragma once
// What a page lines surface shows: the line art and the region map by name, and where the page
// came from.

#include <string>

#include "painting/art/ColoringType.h"

struct ColoringLinesData {
    std::string ColoringLinesAsset;
    bool IsVector = false;
    bool IsUserCreated = false;
    std::string ColoringRegionsAsset;
    bool RegionsIsVector = false;
    ColoringType LinesType = ColoringType::FreeDraw;
};
