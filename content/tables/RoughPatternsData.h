#pragma once
// A patterns table that no asset feeds; asking the data manager for it yields nothing.

#include <string>
#include <utility>
#include <vector>

#include "content/tables/BaseData.h"
#include "content/tables/DataFile.h"

class RoughPatternData : public BaseData {
public:
    std::string PatternId;
    std::string BushPresetId;
    float PatternScale = 0.0f;

    RoughPatternData() = default;
    RoughPatternData(std::string name, std::string pattern) : BaseData(std::move(name)), PatternId(std::move(pattern)) {}
};
JSON_DECLARE_RECORD(RoughPatternData)

class RoughPatternsData : public DataFile {
public:
    std::vector<RoughPatternData> Patterns;
};
JSON_DECLARE_RECORD(RoughPatternsData)
