#pragma once
// One painted stroke as the history and the save keep it: the brush id, colour and size it was
// painted with, the pattern and stamp ids (empty for none) and the stroke's input points in the
// order the stroke builder received them. A new record has no ids, colour (0, 0, 0, 0), size 0
// and no points.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

struct StrokeData {
    std::string ToolId;
    engine::Color StrokeColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    float StrokeSize = 0.0f;
    std::string PatternId;
    std::string StampId;
    std::vector<engine::Vector2> StrokePoints;

    // Another brush: its pattern and stamp no longer apply.
    void SetTool(const std::string& toolId) {
        ToolId = toolId;
        PatternId.clear();
        StampId.clear();
    }
};
