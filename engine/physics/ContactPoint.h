#pragma once
// One point of a collision contact, as seen by one side.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;          // from the other collider toward this one
    float separation = 0.0f; // negative while the two overlap
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

}  // namespace engine
