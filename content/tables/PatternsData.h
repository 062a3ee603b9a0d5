#pragma once
// The patterns table (asset "PatternsData").

#include <string>
#include <vector>

#include "content/tables/BaseData.h"
#include "content/tables/DataFile.h"
#include "engine/math/Color.h"

// One pattern; its roller sprite has the key PatternId + "_Roller".
class PatternData : public BaseData {
public:
    std::string TextureThumb;
    std::string PatternId;
    std::string BushPresetId;  // the brush that paints the pattern
    float PatternScale = 0.0f;
    bool UserGenerated = false;
    std::vector<engine::Color> InputColors;
};
JSON_DECLARE_RECORD(PatternData)

class PatternsData : public DataFile {
public:
    std::vector<PatternData> Patterns;
};
JSON_DECLARE_RECORD(PatternsData)
