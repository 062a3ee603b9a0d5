#pragma once
// One hit of a 2D ray cast; false when empty. The collider and body are weak: they read as null
// once destroyed.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point;          // where the ray meets the collider
    Vector2 normal;         // the surface normal there, facing the ray
    float distance = 0.0f;  // from the ray's origin
    float fraction = 0.0f;  // distance over the cast's length
    Ref<Rigidbody2D> rigidbody;  // the collider's attached body, if any

    explicit operator bool() const { return static_cast<bool>(collider); }
    // The hit collider's transform (nullptr once gone).
    Transform* transform() const;
};

}  // namespace engine
