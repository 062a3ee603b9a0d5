#pragma once
// The colours of the StandardColor styles, kept as HTML colour texts.

#include <map>
#include <string>

#include "engine/math/Color.h"
#include "places/widgets/StandardColor.h"

class DoodleColorsUtil {
public:
    DoodleColorsUtil() = delete;

    // StandardColor -> "#rrggbb".
    static const std::map<StandardColor, std::string>& Colors();
    // The opaque colour of a style; white for a value outside the table.
    static engine::Color GetStandardColor(StandardColor color);
};
