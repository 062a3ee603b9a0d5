#pragma once
// A player-made pet assembled from parts. Neither read from data nor stored.

#include <string>
#include <vector>

#include "content/tables/BaseData.h"
#include "engine/math/Color.h"

class PetDefinition : public BaseData {
public:
    std::string BaseAsset;
    std::vector<std::string> Parts;
    std::string BaseColor;  // hexadecimal, without "#"
    std::string TexturePath;
    std::vector<std::string> Accessories;

    // "#" + BaseColor read as a colour; white when it does not read.
    engine::Color GetBaseColor() const;
};
