/*
 * Scans the replacements in order for an exact device and brush match; the result points into this
 * table's own vector.
 */
#include "content/tables/BrushesData.h"

#include "engine/platform/SystemInfo.h"

const ReplacementBrushData* BrushesData::FindReplacement(const std::string& brushId) const {
    const std::string& device = engine::SystemInfo::GraphicsDeviceType();
    for (const ReplacementBrushData& entry : ReplacementBrushes)
        if (entry.GraphicsDeviceType == device && entry.BrushId == brushId) return &entry;
    return nullptr;
}
