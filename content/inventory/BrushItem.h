#pragma once
// A brush resolved from its table row: the stroke parameters and the loaded assets, with the
// catalogue keys they were loaded with (kept to release them).

#include <cstdint>
#include <memory>
#include <string>

#include "content/audio/SoundId.h"
#include "content/tables/BaseInventoryData.h"
#include "content/tables/BrushesData.h"
#include "core/tween/Easing.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

class BrushItem : public BaseInventoryData {
public:
    std::shared_ptr<engine::Material> BrushMaterial;
    std::shared_ptr<engine::Mesh> BrushMesh;
    std::shared_ptr<engine::ObjectTemplate> BrushMeshPrefab;
    std::shared_ptr<engine::Texture2D> Tip;
    std::shared_ptr<engine::Texture2D> Pattern;
    std::shared_ptr<engine::Texture2D> ExtraImage;
    std::shared_ptr<engine::Material> StrokeMaterial;
    float Size = 0.0f;
    float Spacing = 0.0f;
    float AlphaMultiplier = 0.0f;
    float PatternScale = 0.0f;
    float TaperLength = 0.0f;
    EaseType TaperEaseType = EaseType::Linear;
    float Rotation = 0.0f;
    float StrokeOpacity = 1.0f;
    int32_t ExtraDotDabs = 0;
    bool RandomRotation = false;
    bool GlitterMask = false;
    ::SoundId SoundId = ::SoundId::Unkknown;
    std::string MaterialId;
    std::string MeshId;
    std::string TipId;
    std::string PatternId;
    std::string ExtraId;
    std::string StrokeId;

    BrushItem() = default;
    // Id, the stroke parameters and the six asset keys of the row; the assets are set when
    // loaded. The row's sound is not taken: SoundId stays none.
    explicit BrushItem(const BrushData& row);

    // A field-by-field copy; the assets are shared, not duplicated.
    BrushItem Copy() const { return *this; }
    // Takes the other brush's id, assets and stroke parameters; Group and the six keys stay.
    void ApplyItem(const BrushItem& other);
};
