#pragma once
// The debug markers of a scroll list: the ring's edges, its wrap bounds, the targets one pitch
// beyond the edges and the strip's centre. Built by the template "InfiniteScrollDebugVisualizer".

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

class InfiniteScrollDebugger : public engine::Component {
public:
    engine::Ref<engine::RectTransform> LeftEdge;
    engine::Ref<engine::RectTransform> RightEdge;
    engine::Ref<engine::RectTransform> LeftBounds;
    engine::Ref<engine::RectTransform> RightBounds;
    engine::Ref<engine::RectTransform> LeftTarget;
    engine::Ref<engine::RectTransform> RightTarget;
    engine::Ref<engine::RectTransform> Center;

    // Places each marker at its anchored position.
    void UpdatePositions(const engine::Vector2& rBounds, const engine::Vector2& lBounds, const engine::Vector2& center,
                         const engine::Vector2& lEdge, const engine::Vector2& rEdge, const engine::Vector2& lTarget,
                         const engine::Vector2& rTarget);
};
