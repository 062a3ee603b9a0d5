#pragma once
// On a divider template: every frame the divider's rect is held at minus the container's
// anchored y, keeping its x, so the divider stays level while the slots ride the arc.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class InfiniteScrollDivider : public engine::Component {
public:
    engine::Ref<engine::RectTransform> Rect;
    engine::Ref<engine::RectTransform> Container;

protected:
    void Update() override;
};
