#include "painting/surfaces/SurfaceStack.h"

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/ColoringInputHandler.h"
#include "painting/surfaces/ColoringPageLinesSurface.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/EffectSurface.h"
#include "painting/surfaces/StickerSurface.h"
#include "painting/surfaces/SurfaceManager.h"

namespace {
constexpr float kCameraZ = -10.0f;

engine::Camera* OrthographicCamera(const char* name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, kCameraZ));
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    return camera;
}

engine::RectTransform* Layer(const char* name, engine::RectTransform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetSizeDelta(parent->sizeDelta());
    return rect;
}
}  // namespace

SurfaceManager* SurfaceStack::Build(bool full, const BrushItem& defaultBrush) {
    engine::RectTransform* root = engine::RectTransform::Create("Surfaces");
    auto* manager = root->gameObject()->AddComponent<SurfaceManager>();
    manager->Assets = root->gameObject()->AddComponent<ColoringAssets>();
    root->SetSizeDelta(engine::Vector2(manager->SurfaceBaseWidth, manager->SurfaceBaseHeight));

    engine::GameObject* paint = Layer("Paint", root)->gameObject();
    auto* coloring = paint->AddComponent<ColoringSurface>();
    auto* paintInput = paint->AddComponent<ColoringInputHandler>();
    paintInput->SurfaceManager = manager;
    coloring->ColoringInputHandler = paintInput;
    coloring->DefaultBrush = defaultBrush;
    manager->Coloring = coloring;

    engine::GameObject* stickers = Layer("Stickers", root)->gameObject();
    manager->Stickers = stickers->AddComponent<StickerSurface>();
    manager->StickerCanvas = stickers;

    if (full) {
        manager->Lines = ColoringPageLinesSurface::Build(Layer("Lines", root));
        engine::GameObject* effects = Layer("Effects", root)->gameObject();
        auto* effectSurface = effects->AddComponent<EffectSurface>();
        auto* effectInput = effects->AddComponent<ColoringInputHandler>();
        effectInput->SurfaceManager = manager;
        effectSurface->ColoringInputHandler = effectInput;
        manager->Effects = effectSurface;
    }

    // The main camera draws over the place's camera; the other two render only when asked.
    engine::Camera* main = OrthographicCamera("MainCamera", root);
    main->SetDepth(1.0f);
    main->SetClearFlags(engine::CameraClearFlags::Depth);
    manager->MainCamera = main;
    engine::Camera* capture = OrthographicCamera("CaptureCamera", root);
    capture->SetEnabled(false);
    manager->CaptureCamera = capture;
    engine::Camera* brush = OrthographicCamera("BrushCamera", root);
    brush->SetEnabled(false);
    const int brushLayer = engine::LayerMask::NameToLayer("BrushLayer");
    if (brushLayer >= 0) brush->SetCullingMask(1 << brushLayer);
    coloring->BrushCamera = brush;
    return manager;
}
