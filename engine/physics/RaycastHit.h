#pragma once
// One hit of a ray or shape cast. The collider and body are weak: they read as null once
// destroyed.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;     // where the ray or the cast shape touches the collider
    Vector3 normal;    // the collider's surface normal there
    float distance = 0.0f;  // along the ray or cast from its origin
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the collider's attached body, if any

    // The hit collider's transform (nullptr once gone).
    Transform* transform() const;
};

}  // namespace engine
