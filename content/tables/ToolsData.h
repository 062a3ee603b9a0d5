#pragma once
// The tool box (assets "ToolsData" and, for the studio, "SkBToolsData").

#include <cstdint>
#include <string>
#include <vector>

#include "content/tables/BaseInventoryData.h"
#include "content/tables/DataFile.h"
#include "core/util/EnumUtils.h"

enum class ToolType : int32_t {
    None = 0,
    Crayon = 1,
    Pencil = 2,
    Marker = 3,
    Brush = 4,
    Bucket = 5,
    Sticker = 6,
    Stamp = 7,
    Pattern = 8,
    Wand = 9,
    Eraser = 10,
    Pen = 11,
    GlitterDot = 12,
};
ENUM_NAMES(ToolType, None, Crayon, Pencil, Marker, Brush, Bucket, Sticker, Stamp, Pattern, Wand, Eraser, Pen,
           GlitterDot)

// One tool; its icon template has the key "Tool_Icon_" + Asset.
class ToolData : public BaseInventoryData {
public:
    int32_t ToolType = 0;  // a ::ToolType value
    std::string Asset;
    bool IsBrush = false;
    std::vector<std::string> Brushes;
    std::string MainBrushId;
};
JSON_DECLARE_RECORD(ToolData)

class ToolsData : public DataFile {
public:
    std::vector<ToolData> Tools;
};
JSON_DECLARE_RECORD(ToolsData)
