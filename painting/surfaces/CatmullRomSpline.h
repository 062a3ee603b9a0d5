#pragma once
// Centripetal Catmull-Rom curves: the segment between p1 and p2 of four points, as one cubic per
// coordinate over t from 0 (at p1) to 1 (at p2). Knot gaps below 1e-4 are replaced so repeated
// points give finite curves.

#include "engine/math/Vector2.h"

class CatmullRomSpline {
public:
    struct CubicPoly {
        float c0 = 0.0f;
        float c1 = 0.0f;
        float c2 = 0.0f;
        float c3 = 0.0f;

        float eval(float t) const { return c0 + t * (c1 + t * (c2 + t * c3)); }
    };

    // The x and y cubics of the segment p1..p2.
    static void InitCentripetalCR(const engine::Vector2& p0, const engine::Vector2& p1, const engine::Vector2& p2,
                                  const engine::Vector2& p3, CubicPoly& px, CubicPoly& py);
    // The same with the knot gaps p0-p1, p1-p2 and p2-p3 already taken (KnotGap), as when
    // consecutive segments share them.
    static void InitCentripetalCR(const engine::Vector2& p0, const engine::Vector2& p1, const engine::Vector2& p2,
                                  const engine::Vector2& p3, float dt0, float dt1, float dt2, CubicPoly& px,
                                  CubicPoly& py);
    // The square root of the distance between two points.
    static float KnotGap(const engine::Vector2& a, const engine::Vector2& b);
    // One coordinate with the knot gaps dt0, dt1, dt2.
    static void InitNonuniformCatmullRom(float x0, float x1, float x2, float x3, float dt0, float dt1, float dt2,
                                         CubicPoly& p);
    // The cubic from the end values and end tangents.
    static void InitCubicPoly(float x0, float x1, float t0, float t1, CubicPoly& p);

private:
    // Reciprocals of the knot gaps dt0, dt1, dt2, dt0 + dt1 and dt1 + dt2, and dt1 itself.
    struct Gaps {
        float inv0, inv1, inv2, inv01, inv12, dt1;
    };
    static void Init(float x0, float x1, float x2, float x3, const Gaps& g, CubicPoly& p);
};
