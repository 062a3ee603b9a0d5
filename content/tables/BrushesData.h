#pragma once
// The brushes table (asset "BrushesData").

#include <cstdint>
#include <string>
#include <vector>

#include "content/tables/BaseData.h"
#include "content/tables/DataFile.h"

// One brush; Id is the brush id that tools, patterns and effects name. Asset keys
// left empty mean none.
class BrushData : public BaseData {
public:
    std::string Name;
    std::string Icon;
    std::string BrushMaterial;
    std::string BrushMesh;
    std::string Tip;
    std::string Pattern;
    std::string ExtraImage;
    std::string StrokeMaterial;
    float Size = 0.0f;
    float Spacing = 0.0f;
    float AlphaMultiplier = 0.0f;
    float PatternScale = 0.0f;
    float TaperLength = 0.0f;
    int32_t TaperEaseType = 0;  // an EaseType value
    float Rotation = 0.0f;
    float StrokeOpacity = 1.0f;
    int32_t ExtraDotDabs = 0;
    bool RandomRotation = false;
    bool GlitterMask = false;
    std::string SoundId;
};
JSON_DECLARE_RECORD(BrushData)

// On the graphics interface named GraphicsDeviceType, BrushId is backed up by
// ReplacementBrushId.
struct ReplacementBrushData {
    std::string GraphicsDeviceType;
    std::string BrushId;
    std::string ReplacementBrushId;
};
JSON_DECLARE_RECORD(ReplacementBrushData)

class BrushesData : public DataFile {
public:
    std::vector<BrushData> Brushes;
    std::vector<ReplacementBrushData> ReplacementBrushes;

    // The backup of a brush on the running graphics interface
    // (engine::SystemInfo::GraphicsDeviceType): the first entry of that interface and brush, or
    // null when there is none.
    const ReplacementBrushData* FindReplacement(const std::string& brushId) const;
};
JSON_DECLARE_RECORD(BrushesData)
