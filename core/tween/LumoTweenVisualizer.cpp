/*
 * Puts views of tween sets on a screen overlay and supplies the layout, image, text and colour
 * helpers for drawing. Display makes the overlay canvas when there is none, builds a view under it
 * and lists that view; RemoveVizualization takes down one view and Terminate the whole canvas. The
 * list, the root object and the canvas live in one engine service reached through World(), so the
 * class itself holds no state. The root can vanish with its scene, which is why Display tests it
 * on each call.
 */
#include "core/tween/LumoTweenVisualizer.h"

#include <algorithm>

#include "core/tween/LumoTweenSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

struct VisualizerWorld : engine::Service {
    std::vector<std::shared_ptr<LTSetViz>> mSets;
    engine::Ref<engine::GameObject> mParent;
    engine::Ref<engine::Canvas> mCanvas;
};

VisualizerWorld& World() { return engine::Services::Get<VisualizerWorld>(); }

// The root exists (it goes with its scene or with Terminate).
bool Initialized() { return static_cast<bool>(World().mParent); }

void MakeRoot() {
    VisualizerWorld& world = World();
    engine::Canvas* canvas = engine::Canvas::Create("LumoTweenVisualizer", engine::RenderMode::ScreenSpaceOverlay,
                                                    LumoTweenVisualizer::kSortingOrder);
    auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(
        engine::Vector2(LumoTweenVisualizer::kReferenceWidth, LumoTweenVisualizer::kReferenceHeight));
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Shrink);
    scaler->SetReferencePixelsPerUnit(100.0f);
    world.mParent = canvas->gameObject();
    world.mCanvas = canvas;
    // Views still listed here hung on an earlier root that is gone, so the new root starts with an
    // empty list.
    world.mSets.clear();
}

}  // namespace

std::shared_ptr<LTSetViz> LumoTweenVisualizer::Display(const std::shared_ptr<LumoTweenSet>& set, float height) {
    if (!set) return nullptr;
    if (!Initialized()) MakeRoot();
    VisualizerWorld& world = World();
    if (!world.mParent) return nullptr;
    auto view = std::make_shared<LTSetViz>(set, world.mParent->transform(), height);
    world.mSets.push_back(view);
    return view;
}

void LumoTweenVisualizer::RemoveVizualization(const std::shared_ptr<LTSetViz>& view) {
    if (!view) return;
    if (view->Panel) engine::Object::Destroy(view->Panel.Get());
    auto& sets = World().mSets;
    // Matches by pointer, keeps the order of the other views, and changes nothing when the view is
    // no longer listed.
    sets.erase(std::remove(sets.begin(), sets.end(), view), sets.end());
}

void LumoTweenVisualizer::Terminate() {
    VisualizerWorld& world = World();
    if (world.mParent) engine::Object::Destroy(world.mParent.Get());
    // Clearing the refs by hand makes Initialized() false at once, so the next Display builds a
    // new root whenever the destruction itself takes effect.
    world.mParent.Reset();
    world.mCanvas.Reset();
    world.mSets.clear();
}

// This is the live list, not a copy: Display and RemoveVizualization change it, so don't call them
// while iterating over it.
const std::vector<std::shared_ptr<LTSetViz>>& LumoTweenVisualizer::Sets() { return World().mSets; }

engine::Canvas* LumoTweenVisualizer::RootCanvas() { return World().mCanvas.Get(); }

void LumoTweenVisualizer::SetRect(engine::RectTransform* panel, engine::Transform* parent, float x, float y,
                                  float width, float height, float anchorX, float anchorY, float pivotX, float pivotY) {
    const engine::Vector2 anchor(anchorX, anchorY);
    // Passes the panel's own scale back in, so a plain SetRect leaves the scale as it was.
    SetRectFull(panel, parent, x, y, width, height, anchor, anchor, engine::Vector2(pivotX, pivotY),
                panel->localScale());
}

void LumoTweenVisualizer::SetRectFull(engine::RectTransform* panel, engine::Transform* parent, float x, float y,
                                      float width, float height, const engine::Vector2& anchorMin,
                                      const engine::Vector2& anchorMax, const engine::Vector2& pivot,
                                      const engine::Vector3& scale) {
    if (panel == nullptr) return;
    // Reparenting comes first because the anchors and position set below are relative to the
    // parent; it is skipped when the parent is already right.
    if (panel->parent() != parent) panel->SetParent(parent, false);
    panel->SetAnchorMin(anchorMin);
    panel->SetAnchorMax(anchorMax);
    panel->SetPivot(pivot);
    panel->SetSizeDelta(engine::Vector2(width, height));
    panel->SetAnchoredPosition(engine::Vector2(x, y));
    panel->SetLocalScale(scale);
}

void LumoTweenVisualizer::SetImage(engine::GameObject* object, const engine::Color& color, float alpha) {
    auto* image = object->AddComponent<engine::Image>();
    // The colour's own alpha is ignored in favour of the separate argument, so one clip colour can
    // be drawn at several strengths.
    image->SetColor(engine::Color(color.r, color.g, color.b, alpha));
    // Keeps the overlay, which is sorted above lower canvases, from catching pointer input meant
    // for the UI beneath.
    image->SetRaycastTarget(false);
}

void LumoTweenVisualizer::SetText(engine::GameObject* object, const std::string& text, int size,
                                  const engine::Color& color, engine::TextAnchor alignment) {
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFont("Arial.ttf");
    label->SetFontSize(size);
    label->SetColor(engine::Color(color.r, color.g, color.b, 1.0f));
    label->SetAlignment(alignment);
    label->SetRaycastTarget(false);
}

// Wait, UIMoveBy, UIMoveTo and UIFadeTo fall through to black, as does a new kind until it gets a
// case here.
engine::Color LumoTweenVisualizer::GetClipColor(LumoTweenType type) {
    switch (type) {
        case LumoTweenType::MoveTo: return PSDColor(145, 30, 249);
        case LumoTweenType::LocalMoveTo: return PSDColor(170, 130, 252);
        case LumoTweenType::MoveBy: return PSDColor(5, 93, 225);
        case LumoTweenType::LocalMoveBy: return PSDColor(129, 179, 254);
        case LumoTweenType::MoveToModifier: return PSDColor(3, 206, 219);
        case LumoTweenType::ScaleTo: return PSDColor(0, 142, 71);
        case LumoTweenType::ScaleFrom: return PSDColor(61, 197, 122);
        case LumoTweenType::RotateTo: return PSDColor(197, 69, 61);
        case LumoTweenType::RotateBy: return PSDColor(223, 152, 148);
        case LumoTweenType::Function: return PSDColor(203, 23, 188);
        default: return engine::Color::Black();
    }
}

// Divides each component by 255 without clamping: (145, 30, 249) gives about (0.57, 0.12, 0.98),
// and the default a of 255 gives an alpha of 1.
engine::Color LumoTweenVisualizer::PSDColor(int r, int g, int b, int a) {
    return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                         static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f);
}
