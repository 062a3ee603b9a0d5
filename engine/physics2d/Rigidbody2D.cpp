/*
 * Keeps a body's requested state and tells the 2D world when it changes. The type, simulation and
 * gravity scale setters go through Changed, which reaches the world only while _inWorld is set;
 * velocity and move targets just wait in fields. Enabling joins the world, disabling or
 * destruction leaves it.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace engine {

namespace {

bool Finite(const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // OnDisable clears this flag, so the removal is for a body destroyed while still in the world;
    // Find avoids creating a world during teardown.
    if (_inWorld)
        if (Physics2DWorld* world = Physics2DWorld::Find()) world->RemoveBody(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (_bodyType == type) return;
    _bodyType = type;
    // Otherwise the old speed would come back on leaving Static.
    if (type == RigidbodyType2D::Static) _velocity = Vector2();
    Changed();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (_simulated == simulated) return;
    _simulated = simulated;
    Changed();
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) {
        Log::Error("[Physics2D] " + name() + ": a gravity scale must be finite; kept " + std::to_string(_gravityScale) + ".");
        return;
    }
    _gravityScale = scale;
    Changed();
}

void Rigidbody2D::SetVelocity(const Vector2& velocity) {
    if (!Finite(velocity)) {
        Log::Error("[Physics2D] " + name() + ": a velocity must be finite; kept the last one.");
        return;
    }
    if (_bodyType == RigidbodyType2D::Static) return;
    _velocity = velocity;
    _velocitySet = true;
}

Vector2 Rigidbody2D::position() const {
    Vector3 p = transform()->position();
    return Vector2(p.x, p.y);
}

void Rigidbody2D::MovePosition(const Vector2& position) {
    if (!Finite(position)) {
        Log::Error("[Physics2D] " + name() + ": MovePosition needs a finite position; ignored.");
        return;
    }
    // The latest call wins: (1, 0) then (3, 0) before a step leaves (3, 0).
    _movePosition = position;
}

void Rigidbody2D::OnEnable() { Physics2DWorld::Get().AddBody(this); }

void Rigidbody2D::OnDisable() {
    if (Physics2DWorld* world = Physics2DWorld::Find()) world->RemoveBody(this);
    _inWorld = false;
}

void Rigidbody2D::Changed() {
    if (!_inWorld) return;
    if (Physics2DWorld* world = Physics2DWorld::Find()) world->BodyChanged(this);
}

}  // namespace engine
