#pragma once
// The brushes the painting benchmarks draw with: a hard round 64 x 64 tip shaped as the shipped
// brush "12", on a code-made brush record.

#include <cmath>
#include <memory>

#include "content/inventory/BrushItem.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "painting/surfaces/BrushShaders.h"

namespace bench_brushes {

inline std::shared_ptr<engine::Texture2D> RoundTip() {
    constexpr int kSide = 64;
    auto tip = engine::Texture2D::Create(kSide, kSide, "RoundTip");
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float dx = (x + 0.5f) / kSide - 0.5f, dy = (y + 0.5f) / kSide - 0.5f;
            tip->SetPixel(x, y, engine::Color(1, 1, 1, std::sqrt(dx * dx + dy * dy) < 0.5f ? 1.0f : 0.0f));
        }
    return tip;
}

// A brush of that tip with the given dab shader; a stroke-material brush also composites.
inline std::shared_ptr<BrushItem> Brush(const char* id, const char* shader, float size, float spacing,
                                        bool strokeMaterial = false, bool glitter = false) {
    auto brush = std::make_shared<BrushItem>();
    brush->Id = id;
    brush->Size = size;
    brush->Spacing = spacing;
    brush->AlphaMultiplier = 1.0f;
    brush->StrokeOpacity = 1.0f;
    brush->GlitterMask = glitter;
    brush->Tip = RoundTip();
    brush->BrushMesh = engine::Mesh::Quad(1.0f, 1.0f);
    brush->BrushMaterial = engine::Material::Create(engine::Shader::Find(shader), id);
    if (strokeMaterial)
        brush->StrokeMaterial = engine::Material::Create(engine::Shader::Find(BrushShaders::kStroke), "Stroke");
    return brush;
}

}  // namespace bench_brushes
