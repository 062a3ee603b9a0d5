/*
 * Keeps the drag state of a movable object and passes position, sorting and collider changes on to
 * its scene object. BaseInitialize has to run first, since it makes the link those calls use;
 * without it they are skipped.
 */
#include "pets/scroll/SceneMovable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "pets/scroll/SceneObject.h"

void SceneMovable::SetDragVelocity(const engine::Vector3& velocity) {
    // For example, (5, 4, 1) becomes (3, 2, 1), while a y of -7 stays as it is.
    _dragVelocity = engine::Vector3(std::clamp(velocity.x, -3.0f, 3.0f), std::min(velocity.y, 2.0f), velocity.z);
}

ScrollScene* SceneMovable::Scene() const { return SceneObject ? SceneObject->Scene.Get() : nullptr; }

void SceneMovable::BaseInitialize(::SceneObject* sceneObject) {
    SceneObject = sceneObject;
    IsPet = false;
    // Filled in before Initialize, so overrides find a usable MoveTarget.
    if (!MoveTarget) MoveTarget = gameObject();
    Initialize();
}

void SceneMovable::OnDragStart(const engine::Vector3&) {
    _dragged = true;
    _endedDrag = false;
}

void SceneMovable::OnDrag(const engine::Vector3&, const engine::Vector3&) {}

void SceneMovable::OnDragEnd(const engine::Vector3&) {
    _dragged = false;
    _endedDrag = true;
}

void SceneMovable::EndDrop() {
    // A toss can end after its object is gone or about to be destroyed, in which case nothing is
    // touched.
    if (gameObject() == nullptr || gameObject()->IsDestroyPending()) return;
    engine::Log::Warning("End Drop");
    _dragged = false;
}

void SceneMovable::SetObjectPosition(const engine::Vector3& position) {
    if (MoveTarget) MoveTarget->transform()->SetPosition(position);
    if (SceneObject) SceneObject->UpdateSpriteOrder();
}

void SceneMovable::EnableColliders() {
    if (SceneObject) SceneObject->EnableColliders(true);
}

void SceneMovable::DisableColliders() {
    if (SceneObject) SceneObject->EnableColliders(false);
}
