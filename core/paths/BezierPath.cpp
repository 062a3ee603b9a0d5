/*
 * Samples cubic Bezier curves laid end to end into one list of points. CreateCurve steps through
 * the control points by three and gets each sample from CalculateBezierPath. It reads PointCount,
 * which must be set before, and never clears the list, so a fresh path needs DeletePath first.
 */
#include "core/paths/BezierPath.h"

#include <string>

#include "engine/core/Log.h"

using engine::Vector3;

Vector3 BezierPath::CalculateBezierPath(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                        float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

void BezierPath::CreateCurve(const std::vector<Vector3>& controlPoints) {
    const int count = static_cast<int>(controlPoints.size());
    if (count < CURVE_POINTS) {
        engine::Log::Error("BezierPath requires " + std::to_string(CURVE_POINTS) + " points!");
        return;
    }
    _segments = count / 3;
    // Integer division drops the remainder: 7 control points make 2 curves, and a PointCount of 25
    // gives each 12 samples.
    const int steps = PointCount / _segments;
    PathPoints.push_back(controlPoints[0]);
    for (int i = 0; i < count - 3; i += 3) {
        const Vector3& p0 = controlPoints[i];
        const Vector3& p1 = controlPoints[i + 1];
        const Vector3& p2 = controlPoints[i + 2];
        const Vector3& p3 = controlPoints[i + 3];
        // Starts at 1 because t = 0 is the point already added last.
        for (int j = 1; j <= steps; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(steps);
            PathPoints.push_back(CalculateBezierPath(p0, p1, p2, p3, t));
        }
    }
}
