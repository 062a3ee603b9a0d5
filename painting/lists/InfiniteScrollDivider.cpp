/*
 * Cancels the container's vertical offset each frame: container y 40 gives -40.
 */
#include "painting/lists/InfiniteScrollDivider.h"

void InfiniteScrollDivider::Update() {
    if (!Rect || !Container) return;
    engine::Vector2 pos = Rect->anchoredPosition();
    pos.y = -Container->anchoredPosition().y;
    Rect->SetAnchoredPosition(pos);
}
