/*
 * Holds the points of an edge line, starting with a flat span one unit long, and replaces them as
 * a whole or not at all.
 */
#include "engine/physics2d/EdgeCollider2D.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D() : Collider2D(Kind::Edge), _points{Vector2(-0.5f, 0), Vector2(0.5f, 0)} {}

bool EdgeCollider2D::SetPoints(const std::vector<Vector2>& points) {
    if (points.size() < 2) {
        Log::Error("[Physics2D] " + name() + ": an edge needs 2 or more points, got " + std::to_string(points.size()) +
                   "; kept the last ones.");
        return false;
    }
    // The check covers the whole list before anything is stored, so a bad last point leaves the
    // old line intact.
    for (const Vector2& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            Log::Error("[Physics2D] " + name() + ": an edge's points must be finite; kept the last ones.");
            return false;
        }
    }
    _points = points;
    ShapeChanged();
    return true;
}

}  // namespace engine
