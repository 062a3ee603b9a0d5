/*
 * Ties a graphic to the objects above it: the nearest enabled canvas, and the canvas groups that
 * dim it or let presses through.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    if (!RectTransform::Of(transform())) gameObject()->AddComponent<RectTransform>();
}


Canvas* Graphic::canvas() const {
    // Begins at the graphic's own object; a disabled canvas is passed over and the search
    // continues upward.
    for (Transform* t = transform(); t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

float Graphic::GetCombinedAlpha() const { return _color.a * CanvasGroup::CombinedAlpha(transform()); }

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
    (void)screenPoint;
    (void)eventCamera;
    return CanvasGroup::GroupsAllowRaycasts(CanvasGroup::ChainOf(transform(), _groups));
}

}  // namespace engine
