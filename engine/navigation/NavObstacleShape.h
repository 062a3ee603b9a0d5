#pragma once
// Internal to engine/navigation.

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

// An obstacle's shape in world space, as last applied to a mesh.
struct NavObstacleShape {
    bool box = true;
    Vector3 center;       // box centre, or the capsule's centre
    Vector3 halfExtents;  // box
    float yaw = 0.0f;     // box turn about world up, radians
    float radius = 0.0f;  // capsule
    float height = 0.0f;  // capsule
    bool operator==(const NavObstacleShape& o) const;
    // Bounds in world space.
    Bounds bounds() const;
};

}  // namespace engine
