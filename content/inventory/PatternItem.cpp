/*
 * Copies a pattern's row into an item, turning UserGenerated round into BasicType.
 */
#include "content/inventory/PatternItem.h"

// RollerId is derived, not read: PatternId "Dots" gives "Dots_Roller". The sprites and textures
// stay null here.
PatternItem::PatternItem(const PatternData& row)
    : BaseInventoryData(row.Id),
      BrushId(row.BushPresetId),
      InputColors(row.InputColors),
      BasicType(!row.UserGenerated),
      PatternScale(row.PatternScale),
      AssetId(row.PatternId),
      ThumbId(row.TextureThumb),
      RollerId(row.PatternId + "_Roller") {}

std::string PatternItem::ToString() const { return "Pattern: " + ThumbId + " - ID: " + Id + "\n    Brush: " + BrushId + "\n"; }
