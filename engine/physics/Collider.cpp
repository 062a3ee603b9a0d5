/*
 * Ties a collider's life to the PhysicsWorld: enabling adds it, disabling or destruction takes it
 * out, and shape changes are reported only while _inWorld is set. Bounds and the attached body are
 * asked of the world on each call, not cached here.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider(Kind kind) : _kind(kind) {}

Collider::~Collider() {
    if (_inWorld)
        if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveCollider(this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    ShapeChanged();
}

Bounds Collider::bounds() const {
    if (!_inWorld) return Bounds();
    PhysicsWorld* world = PhysicsWorld::Find();
    return world ? world->ColliderBounds(this) : Bounds();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!_inWorld) return nullptr;
    PhysicsWorld* world = PhysicsWorld::Find();
    return world ? world->AttachedBody(this) : nullptr;
}

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(this); }

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveCollider(this);
    // Cleared so that the destructor doesn't remove the collider a second time and later calls
    // return early.
    _inWorld = false;
}

void Collider::ShapeChanged() {
    if (!_inWorld) return;
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->ColliderChanged(this);
}

}  // namespace engine
