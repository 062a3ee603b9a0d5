#pragma once
// The set-up data handed to ColoringTools_Ctrl at every showing: the HUD's current colour, the
// tool item ids to leave out, and the studio flag (the colouring book's own tool table and a
// ring of 11 slots instead of 5).

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "places/dialogs/DialogSetUpData.h"

class ColoringToolsSetup : public DialogSetUpData {
public:
    engine::Color color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    std::vector<std::string> exclusions;
    bool SkB = false;

    ColoringToolsSetup(const engine::Color& c, std::vector<std::string> excluded)
        : color(c), exclusions(std::move(excluded)) {}
};
