#pragma once
// The record of one colouring save: the drawing's strokes (oldest first), its stickers, the
// page's line art and the wand effects. Written as one line of JSON (UTF-8, no byte-order
// mark), members in the order Id, Version, Tag, Strokes, Stickers, LinesData, Effects, every
// member present, floats in their shortest text that reads back the same (whole ones with
// ".0", ones that are not finite as 0), enumerations as integers. Read back from members in
// any order; unknown members are ignored, missing ones and ones of the wrong kind keep their
// empty value.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "painting/art/EffectSaveData.h"
#include "painting/surfaces/ColoringLinesData.h"
#include "painting/surfaces/StickerInstance.h"
#include "painting/surfaces/StrokeData.h"

class ColoringSaveData {
public:
    std::string Id;
    int32_t Version = 0;
    std::string Tag;
    std::vector<StrokeData> Strokes;
    std::vector<StickerInstance> Stickers;
    ColoringLinesData LinesData;
    std::vector<EffectSaveData> Effects;

    std::string ToJson() const;
    // Appends the JSON text to `out` (which the caller may have reserved).
    void AppendJson(std::string& out) const;
    // The record in `text`; false, with the reason in `why` and `out` untouched, when the text is
    // not one JSON object.
    static bool FromJson(const std::string& text, ColoringSaveData& out, std::string& why);
};
