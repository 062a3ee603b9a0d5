#pragma once
// EdgeCollider2D: a line through `points` (local space, 2 or more), two-sided: a ray meets each
// span from either side. Setting the points rebuilds the shape.

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D();

    // Default (-0.5, 0) to (0.5, 0).
    const std::vector<Vector2>& points() const { return _points; }
    // Fewer than 2 points, or a point that is not finite, is refused with a log line (false).
    bool SetPoints(const std::vector<Vector2>& points);
    int pointCount() const { return static_cast<int>(_points.size()); }
    int edgeCount() const { return pointCount() - 1; }

private:
    std::vector<Vector2> _points;
};

}  // namespace engine
