/*
 * Stores the sphere's centre and radius and reports each change through ShapeChanged().
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

}  // namespace engine
