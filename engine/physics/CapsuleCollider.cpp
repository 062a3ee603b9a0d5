/*
 * Stores the capsule's measures and reports each accepted change through ShapeChanged; only the
 * direction is checked.
 */
#include "engine/physics/CapsuleCollider.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // The direction serves as a vector index when navigation geometry is built, so a value such as
    // 3 must not be stored.
    if (direction < 0 || direction > 2) {
        Log::Error("[Physics] A capsule's direction must be 0, 1 or 2, got " + std::to_string(direction) + " on '" +
                   name() + "'.");
        return;
    }
    _direction = direction;
    ShapeChanged();
}

}  // namespace engine
