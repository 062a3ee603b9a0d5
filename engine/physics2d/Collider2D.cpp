/*
 * Ties a 2D collider's life and settings to the physics world. Enabling adds it, disabling or
 * destroying removes it, and in between each accepted change goes through ShapeChanged(), which
 * marks it for a rebuild. Bounds, body and touching count are asked of the world, with empty
 * answers when there is none.
 */
#include "engine/physics2d/Collider2D.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace engine {

Collider2D::Collider2D(Kind kind) : _kind(kind) {}

Collider2D::~Collider2D() {
    if (_inWorld)
        if (Physics2DWorld* world = Physics2DWorld::Find()) world->RemoveCollider(this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    // Setting the same value again must not cost a rebuild of the fixtures.
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(const Vector2& offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        Log::Error("[Physics2D] " + name() + ": an offset must be finite; kept the last one.");
        return;
    }
    _offset = offset;
    ShapeChanged();
}

Bounds Collider2D::bounds() const {
    // A collider outside the world has no entry there to ask about.
    if (!_inWorld) return Bounds();
    Physics2DWorld* world = Physics2DWorld::Find();
    return world ? world->ColliderBounds(this) : Bounds();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (!_inWorld) return nullptr;
    Physics2DWorld* world = Physics2DWorld::Find();
    return world ? world->AttachedBody(this) : nullptr;
}

int Collider2D::touchingCount() const {
    Physics2DWorld* world = Physics2DWorld::Find();
    return world ? world->TouchingCount(this) : 0;
}

void Collider2D::OnEnable() { Physics2DWorld::Get().AddCollider(this); }

void Collider2D::OnDisable() {
    if (Physics2DWorld* world = Physics2DWorld::Find()) world->RemoveCollider(this);
    _inWorld = false;
}

void Collider2D::ShapeChanged() {
    // Nothing is lost here: OnEnable makes a fresh entry that reads the current values.
    if (!_inWorld) return;
    if (Physics2DWorld* world = Physics2DWorld::Find()) world->ColliderChanged(this);
}

}  // namespace engine
