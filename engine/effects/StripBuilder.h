#pragma once
// Internal: the camera-facing strip of a trail or a line. Each point gets two vertices, half its
// width to either side, across the line as the camera sees it; consecutive points are joined
// by two triangles. Open strips can get round caps of `capVertices` extra vertices per end.

#include <vector>

#include "engine/effects/EffectGeometry.h"
#include "engine/math/Bounds.h"

namespace engine {

class Camera;

class StripBuilder {
public:
    struct Point {
        Vector3 position;  // world space
        float width = 1.0f;
        Color color = Color::White();
        float u = 0.0f;  // texture coordinate along the strip
    };

    // `closed`: the last point repeats the first (a loop), so the joint there is smooth and no
    // cap is drawn. Points closer than 1e-6 to the previous one are skipped.
    static void Build(const std::vector<Point>& points, bool closed, int capVertices, const Camera& camera,
                      EffectGeometry& out);
    // Around the points, each widened by half its width in every direction (whichever way the
    // camera turns the strip). At least one point.
    static Bounds BoundsOf(const std::vector<Point>& points);
};

}  // namespace engine
