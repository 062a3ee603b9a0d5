#pragma once
// Rigidbody: moves its object by the physics simulation. It takes every collider of its object
// and of its children that has no nearer Rigidbody; the non-trigger ones make up its shape. Its
// state is kept here and exchanged with the world at each physics step: a velocity set now is
// used by the next step, a force added now acts in the next step.
//
// A kinematic body is not moved by the simulation: its Transform (or MovePosition/MoveRotation,
// carried out in the next step, pushing what it meets) places it.

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class Rigidbody : public Component {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    // Default 1; values at or below zero are refused with a log line.
    float mass() const { return _mass; }
    void SetMass(float mass);
    // Linear and angular damping per second (the velocity loses drag x step of itself each
    // step). Defaults 0 and 0.05; negative values count as 0.
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    // World space, as of the last step or as set since.
    const Vector3& velocity() const { return _velocity; }
    void SetVelocity(const Vector3& velocity);
    // Radians per second about world axes.
    const Vector3& angularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const Vector3& velocity);

    // Through the centre of mass; ignored on kinematic bodies.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // Moves a kinematic body there in the next step (a dynamic one is placed there).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;

    void Changed();

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    Vector3 _velocity;
    Vector3 _angularVelocity;
    bool _velocitySet = false;  // set since the last step

    // Accumulated until the next step.
    Vector3 _force, _acceleration, _impulse, _velocityChange;
    Vector3 _torque, _angularAcceleration, _torqueImpulse, _angularVelocityChange;
    std::optional<Vector3> _movePosition;
    std::optional<Quaternion> _moveRotation;

    bool _inWorld = false;
};

}  // namespace engine
