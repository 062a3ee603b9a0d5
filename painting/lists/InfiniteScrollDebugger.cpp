/*
 * Builds and moves seven coloured bars that show a scroll list's geometry on screen. The builder
 * is registered as a template at static initialization, and building it yields a zero-sized root
 * whose debugger component refers to each bar. UpdatePositions computes nothing itself, so the
 * caller has to supply every position in the root's own space.
 */
#include "painting/lists/InfiniteScrollDebugger.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace {

// A missing marker is skipped, so the rest still move.
void Place(const engine::Ref<engine::RectTransform>& marker, const engine::Vector2& pos) {
    if (marker) marker->SetAnchoredPosition(pos);
}

// A thin coloured bar.
engine::RectTransform* Marker(const std::string& name, engine::Transform* parent, const engine::Color& color) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetSizeDelta(engine::Vector2(6.0f, 30.0f));
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    // Keeps a bar lying over the list from taking the presses and drags meant for it.
    image->SetRaycastTarget(false);
    return rect;
}

engine::GameObject* BuildVisualizer(engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create("InfiniteScrollDebugVisualizer", parent);
    root->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    auto* debugger = root->gameObject()->AddComponent<InfiniteScrollDebugger>();
    const engine::Color edge(1.0f, 0.2f, 0.2f, 1.0f), bounds(0.2f, 0.4f, 1.0f, 1.0f), target(0.2f, 0.9f, 0.3f, 1.0f);
    debugger->LeftEdge = Marker("LeftEdge", root, edge);
    debugger->RightEdge = Marker("RightEdge", root, edge);
    debugger->LeftBounds = Marker("LeftBounds", root, bounds);
    debugger->RightBounds = Marker("RightBounds", root, bounds);
    debugger->LeftTarget = Marker("LeftTarget", root, target);
    debugger->RightTarget = Marker("RightTarget", root, target);
    debugger->Center = Marker("Center", root, engine::Color(1.0f, 1.0f, 0.2f, 1.0f));
    return root->gameObject();
}

// Exists for its initializer, which does the registering.
const bool kVisualizer = engine::Resources::RegisterTemplate("InfiniteScrollDebugVisualizer", &BuildVisualizer);

}  // namespace

// Bounds come right before left, but edges and targets left before right; all are Vector2, so the
// compiler won't catch swapped arguments.
void InfiniteScrollDebugger::UpdatePositions(const engine::Vector2& rBounds, const engine::Vector2& lBounds,
                                             const engine::Vector2& center, const engine::Vector2& lEdge,
                                             const engine::Vector2& rEdge, const engine::Vector2& lTarget,
                                             const engine::Vector2& rTarget) {
    Place(RightBounds, rBounds);
    Place(LeftBounds, lBounds);
    Place(Center, center);
    Place(LeftEdge, lEdge);
    Place(RightEdge, rEdge);
    Place(LeftTarget, lTarget);
    Place(RightTarget, rTarget);
}
