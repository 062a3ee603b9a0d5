/*
 * Keeps the drag flags itself instead of calling the base versions, and sets them before the
 * handler runs, so a handler sees the new state.
 */
#include "pets/scroll/SceneMovableListener.h"

void SceneMovableListener::OnDragStart(const engine::Vector3& position) {
    SetDragged(true);
    SetEndedDrag(false);
    if (OnStartDrag) OnStartDrag(position);
}

void SceneMovableListener::OnDrag(const engine::Vector3& position, const engine::Vector3& delta) {
    if (OnDragUpdate) OnDragUpdate(position, delta);
}

void SceneMovableListener::OnDragEnd(const engine::Vector3& position) {
    SetDragged(false);
    SetEndedDrag(true);
    if (OnEndDrag) OnEndDrag(position);
}
