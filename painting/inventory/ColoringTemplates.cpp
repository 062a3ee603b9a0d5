// The catalogue entries made in code that the colouring inventory loads: the tool icons
// ("Tool_Icon_" + a tool row's Asset: a plain model whose first child is the tinted tool image;
// the stamp tools' third child is the stamp preview), the brush quad "BrushMesh_Quad", the brush
// and stroke materials (on the painting shaders). The wand effects' templates are beside their
// components (painting/surfaces/WandEffectTemplates.cpp).

#include <memory>
#include <string>

#include "engine/assets/ContentCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "painting/surfaces/BrushShaders.h"

namespace {

struct ToolLook {
    const char* Asset;
    engine::Color Tint;
    bool Stamp;
};

engine::GameObject* BuildTool(const ToolLook& look, engine::Transform* parent) {
    engine::GameObject* tool = engine::GameObject::Create(std::string("Tool_Icon_") + look.Asset, parent);
    tool->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Box(engine::Vector3(0.4f, 1.6f, 0.4f)));
    auto* body = tool->AddComponent<engine::MeshRenderer>();
    auto material = engine::Material::Create(engine::Shader::Find("Unlit/Color"), look.Asset);
    material->SetColor("_Color", engine::Color(0.95f, 0.95f, 0.95f, 1.0f));
    body->SetSharedMaterial(material);
    engine::GameObject::Create("ToolImage", tool->transform())->AddComponent<engine::SpriteRenderer>()->SetColor(look.Tint);
    engine::GameObject::Create("ToolShadow", tool->transform());
    if (look.Stamp) engine::GameObject::Create("StampPreview", tool->transform())->AddComponent<engine::SpriteRenderer>();
    return tool;
}

bool AddTools() {
    const ToolLook looks[] = {
        {"Crayon", {0.9f, 0.2f, 0.25f, 1}, false},     {"Pencil", {0.95f, 0.75f, 0.2f, 1}, false},
        {"Marker", {0.2f, 0.55f, 0.95f, 1}, false},    {"Brush", {0.55f, 0.3f, 0.85f, 1}, false},
        {"Pen", {0.15f, 0.15f, 0.2f, 1}, false},       {"GlitterDot", {0.95f, 0.6f, 0.9f, 1}, false},
        {"Bucket", {0.2f, 0.75f, 0.45f, 1}, false},    {"Pattern", {0.95f, 0.5f, 0.2f, 1}, false},
        {"Stamp", {0.85f, 0.25f, 0.55f, 1}, true},     {"Sticker", {0.3f, 0.8f, 0.85f, 1}, false},
        {"Wand", {0.7f, 0.5f, 0.95f, 1}, false},       {"Eraser", {0.95f, 0.7f, 0.75f, 1}, false},
    };
    for (const ToolLook& look : looks) {
        // The studio's tools are the same models under "SkB" names.
        for (const std::string prefix : {"", "SkB"}) {
            ToolLook named = look;
            const std::string asset = prefix + look.Asset;
            engine::ContentCatalog::AddStandardTemplate("Tool_Icon_" + asset, [named, asset](engine::Transform* parent) {
                ToolLook copy = named;
                copy.Asset = asset.c_str();
                return BuildTool(copy, parent);
            });
        }
    }
    return true;
}

// The brush materials on the painting shaders: a dab into the picture, a dab clearing it, or a
// dab into the stroke texture for brushes with a stroke material; the stroke materials composite.
bool AddMaterials() {
    struct Look {
        const char* Key;
        const char* Shader;
    };
    const Look looks[] = {{"BrushMat_Crayon", BrushShaders::kDab},
                          {"BrushMat_Eraser", BrushShaders::kDabErase},
                          {"BrushMat_FillBucket", BrushShaders::kDab},
                          {"BrushMat_GlitterDot", BrushShaders::kStrokeDab},
                          {"BrushMat_GlitterDotBasic", BrushShaders::kDab},
                          {"BrushMat_GlitterPatternRoller", BrushShaders::kStrokeDab},
                          {"BrushMat_Marker", BrushShaders::kStrokeDab},
                          {"BrushMat_MarkerBasic", BrushShaders::kDab},
                          {"BrushMat_PaintBrush", BrushShaders::kStrokeDab},
                          {"BrushMat_PatternRoller", BrushShaders::kStrokeDab},
                          {"BrushMat_Pen", BrushShaders::kDab},
                          {"BrushMat_Pencil", BrushShaders::kDab},
                          {"BrushMat_Stamp", BrushShaders::kDab},
                          {"BrushMat_WandSparkle", BrushShaders::kStrokeDab},
                          {"BrushMat_WandTrail", BrushShaders::kStrokeDab},
                          {"Stroke_Glitter", BrushShaders::kStroke},
                          {"Stroke_Marker", BrushShaders::kStroke},
                          {"Stroke_Paint", BrushShaders::kStroke},
                          {"Stroke_Pattern", BrushShaders::kStroke},
                          {"Stroke_PatternGlitter", BrushShaders::kStroke}};
    for (const Look look : looks) {
        const std::string key = look.Key;
        const std::string shader = look.Shader;
        engine::ContentCatalog::AddStandardAsset<engine::Material>(
            key, [key, shader] { return engine::Material::Create(engine::Shader::Find(shader), key); });
    }
    return true;
}

engine::GameObject* BuildQuad(engine::Transform* parent) {
    engine::GameObject* quad = engine::GameObject::Create("BrushMesh_Quad", parent);
    quad->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad(1.0f, 1.0f));
    return quad;
}

const bool kTools = AddTools();
const bool kMaterials = AddMaterials();
const bool kQuad = engine::ContentCatalog::AddStandardTemplate("BrushMesh_Quad", &BuildQuad);

}  // namespace
