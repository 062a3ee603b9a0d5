/*
 * Holds a body's settings and the motion asked of it until the physics world picks them up.
 * Changes to mass, gravity use, the kinematic switch and constraints are reported to the world
 * through Changed(), which does nothing while the body is not in it. Velocities, damping, forces
 * and move targets are just stored in fields.
 */
#include "engine/physics/Rigidbody.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::~Rigidbody() {
    // Find() does not create a world, so destroying a body during shutdown cannot bring one up.
    if (_inWorld)
        if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveBody(this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddBody(this); }

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveBody(this);
    _inWorld = false;
}

void Rigidbody::Changed() {
    if (!_inWorld) return;
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->BodyChanged(this);
}

void Rigidbody::SetMass(float mass) {
    // Negated so that NaN is refused as well as zero and below; the last mass stays.
    if (!(mass > 0.0f)) {
        Log::Error("[Physics] A mass must be above 0, got " + std::to_string(mass) + " on '" + name() + "'.");
        return;
    }
    _mass = mass;
    Changed();
}

// NaN fails the comparison too and so becomes 0.
void Rigidbody::SetDrag(float drag) { _drag = drag > 0.0f ? drag : 0.0f; }

void Rigidbody::SetAngularDrag(float drag) { _angularDrag = drag > 0.0f ? drag : 0.0f; }

void Rigidbody::SetUseGravity(bool use) {
    if (_useGravity == use) return;
    _useGravity = use;
    Changed();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    // The old speed is dropped for good: switching back to dynamic starts from zero velocity.
    if (kinematic) _velocity = _angularVelocity = Vector3::Zero();
    Changed();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    Changed();
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    _velocity = velocity;
    _velocitySet = true;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    _angularVelocity = velocity;
    _velocitySet = true;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (_isKinematic) return;
    // Each mode has its own sum. Two Force calls of (1, 0, 0) leave (2, 0, 0) in _force and
    // nothing in _impulse.
    switch (mode) {
        case ForceMode::Force: _force += force; break;
        case ForceMode::Acceleration: _acceleration += force; break;
        case ForceMode::Impulse: _impulse += force; break;
        case ForceMode::VelocityChange: _velocityChange += force; break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (_isKinematic) return;
    switch (mode) {
        case ForceMode::Force: _torque += torque; break;
        case ForceMode::Acceleration: _angularAcceleration += torque; break;
        case ForceMode::Impulse: _torqueImpulse += torque; break;
        case ForceMode::VelocityChange: _angularVelocityChange += torque; break;
    }
}

void Rigidbody::MovePosition(const Vector3& position) { _movePosition = position; }

void Rigidbody::MoveRotation(const Quaternion& rotation) { _moveRotation = rotation.Normalized(); }

}  // namespace engine
