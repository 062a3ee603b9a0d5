// "RenderProbe": a small scene that shows the render data model in one frame: an orthographic
// camera of size 5 at (0, 0, -10) looking along +z over black; "ProbeQuad", a 2 x 2 unlit quad
// coloured green whose property block colours it yellow, at x -3; a 1-unit sprite of a 2 x 2
// point-filtered texture (red bottom left and top right, blue otherwise) tiled to 2 x 2 units at
// the origin; a 2 x 2 white sprite shown only inside a 1 x 1 square mask at its centre, at x 3;
// the text mesh "Tag<sup>TM</sup>" at y 3.

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

std::shared_ptr<Texture2D> Plain(int size, Color32 color, const std::string& name) {
    auto tex = Texture2D::Create(size, size, name);
    tex->Fill(color);
    return tex;
}

void BuildRenderProbe(Scene&) {
    Camera* camera = GameObject::Create("ProbeCamera")->AddComponent<Camera>();
    camera->gameObject()->SetTag("MainCamera");
    camera->transform()->SetPosition(Vector3(0, 0, -10));
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::Black());

    GameObject* quad = GameObject::Create("ProbeQuad");
    quad->transform()->SetPosition(Vector3(-3, 0, 0));
    quad->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Quad(2, 2));
    auto* quadRenderer = quad->AddComponent<MeshRenderer>();
    auto green = Material::Create(Shader::Find("Unlit/Texture"), "ProbeGreen");
    green->SetColor(Color::Green());
    quadRenderer->SetSharedMaterial(green);
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::Yellow());
    quadRenderer->SetPropertyBlock(block);

    auto checker = Texture2D::Create(2, 2, "ProbeChecker");
    checker->SetFilterMode(FilterMode::Point);
    checker->SetPixel32(0, 0, Color32(255, 0, 0, 255));
    checker->SetPixel32(1, 1, Color32(255, 0, 0, 255));
    checker->SetPixel32(1, 0, Color32(0, 0, 255, 255));
    checker->SetPixel32(0, 1, Color32(0, 0, 255, 255));
    GameObject* tiled = GameObject::Create("ProbeTiled");
    auto* tiledRenderer = tiled->AddComponent<SpriteRenderer>();
    tiledRenderer->SetSprite(Sprite::Create(checker, Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f), 2.0f, "Checker"));
    tiledRenderer->SetDrawMode(SpriteDrawMode::Tiled);
    tiledRenderer->SetSize(Vector2(2, 2));

    GameObject* masked = GameObject::Create("ProbeMasked");
    masked->transform()->SetPosition(Vector3(3, 0, 0));
    auto* maskedRenderer = masked->AddComponent<SpriteRenderer>();
    maskedRenderer->SetSprite(Sprite::Create(Plain(2, Color32(255, 255, 255, 255), "ProbeWhite"), Rect(0, 0, 2, 2),
                                             Vector2(0.5f, 0.5f), 1.0f, "White"));
    maskedRenderer->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    GameObject* mask = GameObject::Create("ProbeMask");
    mask->transform()->SetPosition(Vector3(3, 0, 0));
    mask->AddComponent<SpriteMask>()->SetSprite(
        Sprite::Create(Plain(1, Color32(255, 255, 255, 255), "ProbeSquare"), Rect(0, 0, 1, 1), Vector2(0.5f, 0.5f), 1.0f, "Square"));

    GameObject* tag = GameObject::Create("ProbeTag");
    tag->transform()->SetPosition(Vector3(0, 3, 0));
    auto* text = tag->AddComponent<TextMesh>();
    text->SetText("Tag<sup>TM</sup>");
    text->SetFontSize(40);
    text->SetCharacterSize(0.25f);
    text->SetAnchor(TextAnchor::MiddleCenter);
    text->SetAlignment(TextAlignment::Center);
}

const bool kRegistered = [] {
    SceneManager::Register("RenderProbe", BuildRenderProbe);
    return true;
}();

}  // namespace
