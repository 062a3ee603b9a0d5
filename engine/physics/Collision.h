#pragma once
// What OnCollisionEnter/Stay/Exit tell one side about the other. In an exit the contacts are empty,
// and the other side reads as null when it has been destroyed.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class Collision {
public:
    Collider* collider() const { return _collider.Get(); }
    Rigidbody* rigidbody() const { return _rigidbody.Get(); }
    GameObject* gameObject() const;
    Transform* transform() const;
    const std::vector<ContactPoint>& contacts() const { return _contacts; }
    int contactCount() const { return static_cast<int>(_contacts.size()); }
    const ContactPoint& GetContact(int index) const { return _contacts.at(static_cast<size_t>(index)); }
    // The other body's velocity minus this one's, at the step.
    const Vector3& relativeVelocity() const { return _relativeVelocity; }
    // The total impulse the solver applied to resolve the contact in the step.
    const Vector3& impulse() const { return _impulse; }

private:
    friend class PhysicsWorld;
    friend class PhysicsContacts;

    Ref<Collider> _collider;
    Ref<Rigidbody> _rigidbody;
    std::vector<ContactPoint> _contacts;
    Vector3 _relativeVelocity;
    Vector3 _impulse;
};

}  // namespace engine
