/*
 * Compares obstacle shapes and gives the box round them, so that NavWorld can tell what changed
 * and what reaches a mesh.
 */
#include "engine/navigation/NavObstacleShape.h"

#include <cmath>

namespace engine {

bool NavObstacleShape::operator==(const NavObstacleShape& o) const {
    // Exact comparison: the smallest move counts as a new shape.
    return box == o.box && center.x == o.center.x && center.y == o.center.y && center.z == o.center.z &&
           halfExtents.x == o.halfExtents.x && halfExtents.y == o.halfExtents.y && halfExtents.z == o.halfExtents.z &&
           yaw == o.yaw && radius == o.radius && height == o.height;
}

Bounds NavObstacleShape::bounds() const {
    if (box) {
        // Any turn about up stays inside the circle through the corners.
        float r = std::sqrt(halfExtents.x * halfExtents.x + halfExtents.z * halfExtents.z);
        // Half extents 3 and 4 give r = 5, a box 10 wide both ways.
        return Bounds(center, Vector3(2 * r, 2 * halfExtents.y, 2 * r));
    }
    return Bounds(center, Vector3(2 * radius, height, 2 * radius));
}

}  // namespace engine
