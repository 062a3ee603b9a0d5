/*
 * Builds a ribbon of triangles along a list of points, turned towards the camera, and a box that
 * holds it from every view. Points too close together are dropped first, because directions are
 * taken from the differences between neighbours. Each remaining point then adds a pair of
 * vertices, and the index arithmetic of the joints and caps relies on those pairs lying in order
 * from `base`. Caps come last, since they fan out from the first and last pair.
 */
#include "engine/effects/StripBuilder.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

constexpr float kMinGap = 1e-6f;

// A half circle of vertices around `center` from its left side over `out` to its right side,
// joined as a fan; `left` and `right` are the strip's vertex indices there.
void Cap(EffectGeometry& g, const StripBuilder::Point& p, const Vector3& side, const Vector3& outward, int left,
         int right, int capVertices) {
    const float half = 0.5f * p.width;
    int center = static_cast<int>(g.vertices.size());
    g.vertices.push_back({p.position, Vector2(p.u, 0.5f), p.color});
    int previous = left;
    for (int k = 1; k <= capVertices; ++k) {
        // Splits the half circle into capVertices + 1 equal steps and leaves out both ends, which
        // are the strip's own vertices. With 3 cap vertices the angles are 45, 90 and 135 degrees.
        float a = Mathf::PI * static_cast<float>(k) / static_cast<float>(capVertices + 1);
        Vector3 dir = side * std::cos(a) + outward * std::sin(a);
        int index = static_cast<int>(g.vertices.size());
        g.vertices.push_back({p.position + dir * half, Vector2(p.u, 0.5f - 0.5f * std::cos(a)), p.color});
        g.triangles.insert(g.triangles.end(), {center, previous, index});
        previous = index;
    }
    g.triangles.insert(g.triangles.end(), {center, previous, right});
}

}  // namespace

void StripBuilder::Build(const std::vector<Point>& input, bool closed, int capVertices, const Camera& camera,
                         EffectGeometry& out) {
    std::vector<Point> points;
    points.reserve(input.size());
    // Measures from the last point kept, not the last one read, so tiny steps still count once
    // they add up: of points 4e-7 apart in a line, the third after a kept one is kept.
    for (const Point& p : input)
        if (points.empty() || Vector3::Distance(p.position, points.back().position) > kMinGap) points.push_back(p);
    // A loop whose closing point was skipped as too close still closes on the first point.
    const size_t n = points.size();
    if (n < 2) return;

    const Transform* cam = camera.transform();
    const Vector3 eye = cam->position();
    const Vector3 forward = cam->forward();
    // Geometry already in `out` stays, so the new indices start after its vertices.
    const int base = static_cast<int>(out.vertices.size());
    std::vector<Vector3> sides(n);
    Vector3 lastSide = cam->right();
    for (size_t i = 0; i < n; ++i) {
        Vector3 tangent;
        // Both ends of a loop get the same tangent, across the joint, so their vertex pairs line
        // up. Elsewhere it runs from the previous point to the next, or along the single segment
        // at an open end.
        if (closed && (i == 0 || i == n - 1))
            tangent = points[1].position - points[n - 2].position;
        else
            tangent = points[i + 1 < n ? i + 1 : i].position - points[i > 0 ? i - 1 : i].position;
        Vector3 view = camera.orthographic() ? forward : points[i].position - eye;
        Vector3 side = Vector3::Cross(tangent, view);
        // Seen end-on the strip keeps the previous direction.
        side = side.SqrMagnitude() > 1e-12f ? side.Normalized() : lastSide;
        lastSide = side;
        sides[i] = side;
        const Point& p = points[i];
        Vector3 w = side * (0.5f * p.width);
        // Point i owns vertices base + 2i on the plus side and base + 2i + 1 on the minus side.
        out.vertices.push_back({p.position + w, Vector2(p.u, 0.0f), p.color});
        out.vertices.push_back({p.position - w, Vector2(p.u, 1.0f), p.color});
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        int a = base + static_cast<int>(2 * i);
        out.triangles.insert(out.triangles.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    if (closed || capVertices <= 0) return;
    // Cannot be a zero difference, as neighbours closer than the minimum gap were dropped above.
    Vector3 startOut = (points[0].position - points[1].position).Normalized();
    Vector3 endOut = (points[n - 1].position - points[n - 2].position).Normalized();
    Cap(out, points[0], sides[0], startOut, base, base + 1, capVertices);
    int last = base + static_cast<int>(2 * (n - 1));
    Cap(out, points[n - 1], sides[n - 1], endOut, last, last + 1, capVertices);
}

Bounds StripBuilder::BoundsOf(const std::vector<Point>& points) {
    Bounds out;
    for (size_t i = 0; i < points.size(); ++i) {
        // A box takes its full size, so the width itself reaches half a width each way; a negative
        // width counts by its magnitude.
        const float w = std::fabs(points[i].width);
        const Bounds one(points[i].position, Vector3(w, w, w));
        if (i == 0)
            out = one;
        else
            out.Encapsulate(one);
    }
    return out;
}

}  // namespace engine
