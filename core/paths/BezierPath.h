#pragma once
// The points of a path of cubic Bezier curves. A control-point list of 3k + 1 points holds k
// curves that share their end points; CreateCurve appends the list's first point, then for every
// curve PointCount / k samples at t in (0, 1], so the path ends on the list's last point and no
// point repeats.

#include <vector>

#include "engine/math/Vector3.h"

class BezierPath {
public:
    static constexpr int CURVE_POINTS = 4;

    // The computed path.
    std::vector<engine::Vector3> PathPoints;
    // Sample budget of one control-point list.
    int PointCount = 0;

    // (1-t)^3 p0 + 3(1-t)^2 t p1 + 3(1-t) t^2 p2 + t^3 p3.
    static engine::Vector3 CalculateBezierPath(const engine::Vector3& p0, const engine::Vector3& p1,
                                               const engine::Vector3& p2, const engine::Vector3& p3, float t);

    // Appends the samples of the list's curves; fewer than 4 points log an error and add nothing.
    void CreateCurve(const std::vector<engine::Vector3>& controlPoints);
    void DeletePath() { PathPoints.clear(); }

private:
    int _segments = 10;  // curves in the last list
};
