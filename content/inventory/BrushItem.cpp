/*
 * Fills a brush either from a table row, which brings parameters and asset keys but no assets, or
 * from another brush, which brings parameters and shared assets but no keys.
 */
#include "content/inventory/BrushItem.h"

// The ease number is cast directly, so the table's numbers have to match the values of EaseType.
BrushItem::BrushItem(const BrushData& row)
    : BaseInventoryData(row.Id),
      Size(row.Size),
      Spacing(row.Spacing),
      AlphaMultiplier(row.AlphaMultiplier),
      PatternScale(row.PatternScale),
      TaperLength(row.TaperLength),
      TaperEaseType(static_cast<EaseType>(row.TaperEaseType)),
      Rotation(row.Rotation),
      StrokeOpacity(row.StrokeOpacity),
      ExtraDotDabs(row.ExtraDotDabs),
      RandomRotation(row.RandomRotation),
      GlitterMask(row.GlitterMask),
      MaterialId(row.BrushMaterial),
      MeshId(row.BrushMesh),
      TipId(row.Tip),
      PatternId(row.Pattern),
      ExtraId(row.ExtraImage),
      StrokeId(row.StrokeMaterial) {}

// Each pointer assignment drops this brush's share of its former asset, and a null in the other
// brush clears the asset here.
void BrushItem::ApplyItem(const BrushItem& other) {
    Id = other.Id;
    BrushMaterial = other.BrushMaterial;
    BrushMesh = other.BrushMesh;
    Tip = other.Tip;
    Pattern = other.Pattern;
    ExtraImage = other.ExtraImage;
    StrokeMaterial = other.StrokeMaterial;
    Size = other.Size;
    Spacing = other.Spacing;
    AlphaMultiplier = other.AlphaMultiplier;
    PatternScale = other.PatternScale;
    TaperLength = other.TaperLength;
    TaperEaseType = other.TaperEaseType;
    Rotation = other.Rotation;
    StrokeOpacity = other.StrokeOpacity;
    BrushMeshPrefab = other.BrushMeshPrefab;
    ExtraDotDabs = other.ExtraDotDabs;
    RandomRotation = other.RandomRotation;
    GlitterMask = other.GlitterMask;
    // Applying a brush whose sound was never set puts this one back to Unkknown.
    SoundId = other.SoundId;
}
