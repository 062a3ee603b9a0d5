/*
 * Looks a style up in a fixed table, built on first use, and parses its text on each request.
 */
#include "places/widgets/DoodleColorsUtil.h"

const std::map<StandardColor, std::string>& DoodleColorsUtil::Colors() {
    static const std::map<StandardColor, std::string> kColors = {
        {StandardColor::Gold, "#ffcc33"},      {StandardColor::Green, "#009933"},
        {StandardColor::Red, "#ed0e68"},       {StandardColor::Blue, "#23a9ff"},
        {StandardColor::Aqua, "#01bcd2"},      {StandardColor::Pink, "#cb2997"},
        {StandardColor::Purple, "#8c51d5"},    {StandardColor::AltPink, "#e861ad"},
        {StandardColor::PaleGreen, "#97c93c"}, {StandardColor::PalePurple, "#dc62dd"},
    };
    return kColors;
}

engine::Color DoodleColorsUtil::GetStandardColor(StandardColor color) {
    // White is set beforehand as the answer for a style not found. Gold's "#ffcc33" parses to red
    // 255, green 204, blue 51.
    engine::Color parsed = engine::Color::White();
    auto it = Colors().find(color);
    if (it != Colors().end()) engine::Color::TryParseHex(it->second, parsed);
    return parsed;
}
