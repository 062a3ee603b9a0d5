#include "painting/surfaces/SurfaceStack.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/BrushShaders.h"
#include "painting/surfaces/ColoringInputHandler.h"
#include "painting/surfaces/ColoringPageLinesSurface.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/EffectSurface.h"
#include "painting/surfaces/GlitterMask.h"
#include "painting/surfaces/Sticker.h"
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

// The rectangle made to span its parent's.
engine::RectTransform* Span(engine::RectTransform* rect) {
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    return rect;
}

engine::RectTransform* Spanning(const char* name, engine::RectTransform* parent) {
    return Span(engine::RectTransform::Create(name, parent));
}

// A raw image over the whole canvas that lets touches through to the input manager.
engine::RawImage* PassiveImage(const char* name, engine::RectTransform* parent) {
    engine::RectTransform* rect = Spanning(name, parent);
    auto* image = rect->gameObject()->AddComponent<engine::RawImage>();
    image->SetRaycastTarget(false);
    return image;
}

engine::ParticleSystem* Sparkles(const char* name, engine::Transform* parent, float rate) {
    auto* system = engine::GameObject::Create(name, parent)->AddComponent<engine::ParticleSystem>();
    system->main().startColor = engine::Color(1.0f, 0.97f, 0.8f, 1.0f);
    system->emission().rateOverTime = rate;
    system->shape().shapeType = engine::ParticleSystemShapeType::Sprite;
    system->shape().textureClipThreshold = 0.5f;
    system->gameObject()->SetActive(false);
    return system;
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

    // What the canvas shows, in the world on the canvas's plane, so that every camera looking at
    // the stack draws it (the main camera, and the capture camera for thumbnails): the paper, the
    // picture, the live stroke and the glitter sheen, each spanning the canvas.
    engine::Canvas* view = engine::Canvas::Create("PaintView", engine::RenderMode::WorldSpace, 0, root);
    engine::RectTransform* viewRect = view != nullptr ? Span(engine::RectTransform::Of(view->transform())) : root;
    auto* paper = Spanning("Paper", viewRect)->gameObject()->AddComponent<engine::Image>();
    paper->SetRaycastTarget(false);
    coloring->PaperImage = paper;
    coloring->ColoringSurfaceImage = PassiveImage("PaintImage", viewRect);
    coloring->StrokeImage = PassiveImage("StrokeImage", viewRect);
    coloring->StrokeMesh = engine::Mesh::Quad(1.0f, 1.0f);
    coloring->DefaultBlitMaterial = engine::Material::Create(engine::Shader::Find(BrushShaders::kBlit), "SurfaceBlit");

    engine::GameObject* glitterObject = engine::GameObject::Create("Glitter", paint->transform());
    auto* glitter = glitterObject->AddComponent<GlitterMask>();
    engine::RawImage* sheen = PassiveImage("GlitterImage", viewRect);
    sheen->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.25f));
    glitter->Image = sheen;
    glitter->ParticleSystemA = Sparkles("SparklesA", glitterObject->transform(), 12.0f);
    glitter->ParticleSystemB = Sparkles("SparklesB", glitterObject->transform(), 6.0f);
    glitter->GlitterMaskMaterial = engine::Material::Create(engine::Shader::Find(BrushShaders::kGlitterMask), "GlitterMaskMaterial");
    coloring->GlitterMask = glitter;


    engine::RectTransform* stickerLayer = Layer("Stickers", root);
    engine::GameObject* stickers = stickerLayer->gameObject();
    auto* stickerSurface = stickers->AddComponent<StickerSurface>();
    manager->Stickers = stickerSurface;
    manager->StickerCanvas = stickers;
    stickerSurface->StickersContainer = Layer("StickersContainer", stickerLayer);
    // The mask spans the canvas with its pivot at the top-left corner.
    engine::RectTransform* mask = Layer("CanvasMask", stickerLayer);
    mask->SetPivot(engine::Vector2(0.0f, 1.0f));
    mask->SetAnchoredPosition(engine::Vector2(-manager->SurfaceBaseWidth / 2.0f, manager->SurfaceBaseHeight / 2.0f));
    stickerSurface->CanvasMask = mask;
    stickerSurface->Template = Sticker::Build(stickerLayer, "StickerTemplate")->gameObject();
    stickerSurface->StickerStartSize = 120.0f;
    stickerSurface->KeepStickersSelectable = true;
    manager->PinchAllowed = true;
    manager->MinZoomFactor = 1.0f;

    if (full) {
        manager->Lines = ColoringPageLinesSurface::Build(Layer("Lines", root), view != nullptr ? viewRect : nullptr, root->sizeDelta());
        engine::GameObject* effects = Layer("Effects", root)->gameObject();
        auto* effectSurface = effects->AddComponent<EffectSurface>();
        auto* effectInput = effects->AddComponent<ColoringInputHandler>();
        effectInput->SurfaceManager = manager;
        effectSurface->ColoringInputHandler = effectInput;
        // Spawned effects sit at their surface points under a container at the canvas origin; the
        // follow container moves with the finger in world space, which the canvas frame equals.
        effectSurface->SpawnEffectsContainer = engine::GameObject::Create("SpawnEffectsContainer", effects->transform());
        effectSurface->FollowEffectContainer = engine::GameObject::Create("FollowEffectContainer", effects->transform());
        effectSurface->GridCellSize = 50.0f;  // 16 x 12 cells on the 800 x 600 canvas
        effectSurface->CurrentBrushContext.Brush.Size = 20.0f;
        effectSurface->CurrentBrushContext.Brush.Spacing = 0.25f;
        manager->Effects = effectSurface;
    }

    // The main camera draws over the place's camera; the other two render only when asked.
    engine::Camera* main = OrthographicCamera("MainCamera", root);
    main->SetDepth(1.0f);
    main->SetClearFlags(engine::CameraClearFlags::Depth);
    manager->MainCamera = main;
    stickerSurface->MainCamera = main;
    engine::Camera* capture = OrthographicCamera("CaptureCamera", root);
    capture->SetEnabled(false);
    manager->CaptureCamera = capture;
    engine::Camera* brush = OrthographicCamera("BrushCamera", root);
    brush->SetEnabled(false);  // enabled once it has its target
    brush->SetClearFlags(engine::CameraClearFlags::Nothing);
    // The brush camera sees only the layer its dabs are drawn on (the first layer when there is
    // no brush layer), never the paint view on the UI layer, which shows its own target.
    const int brushLayer = engine::LayerMask::NameToLayer("BrushLayer");
    brush->SetCullingMask(1 << std::max(0, brushLayer));
    if (view != nullptr) {
        view->SetWorldCamera(main);
        view->gameObject()->SetLayer(std::max(0, engine::LayerMask::NameToLayer("UI")));
    }
    coloring->BrushCamera = brush;
    return manager;
}
