/*
 * Turns four points into one cubic per coordinate, so that the curve passes through the middle
 * two. Point spacing becomes knot gaps, the gaps become reciprocals, and these give end tangents
 * from which the coefficients follow. Nothing is kept between calls.
 */
#include "painting/surfaces/CatmullRomSpline.h"

#include <cmath>

namespace {
constexpr float kMinGap = 1e-4f;
}  // namespace

// The fourth root of the squared distance, as two square roots (far cheaper than pow).
float CatmullRomSpline::KnotGap(const engine::Vector2& a, const engine::Vector2& b) {
    return std::sqrt(std::sqrt((b - a).SqrMagnitude()));
}

void CatmullRomSpline::InitCentripetalCR(const engine::Vector2& p0, const engine::Vector2& p1,
                                         const engine::Vector2& p2, const engine::Vector2& p3, CubicPoly& px,
                                         CubicPoly& py) {
    InitCentripetalCR(p0, p1, p2, p3, KnotGap(p0, p1), KnotGap(p1, p2), KnotGap(p2, p3), px, py);
}

void CatmullRomSpline::InitCentripetalCR(const engine::Vector2& p0, const engine::Vector2& p1,
                                         const engine::Vector2& p2, const engine::Vector2& p3, float dt0, float dt1,
                                         float dt2, CubicPoly& px, CubicPoly& py) {
    // The middle gap is settled first because the outer two borrow it. With p0 equal to p1 and dt1
    // = 2, dt0 becomes 2 and no reciprocal is infinite.
    if (dt1 < kMinGap) dt1 = 1.0f;
    if (dt0 < kMinGap) dt0 = dt1;
    if (dt2 < kMinGap) dt2 = dt1;
    // Both coordinates share the knot gaps: their reciprocals are taken once.
    const Gaps g{1.0f / dt0, 1.0f / dt1, 1.0f / dt2, 1.0f / (dt0 + dt1), 1.0f / (dt1 + dt2), dt1};
    Init(p0.x, p1.x, p2.x, p3.x, g, px);
    Init(p0.y, p1.y, p2.y, p3.y, g, py);
}

// Gaps are used as given, without the small-gap replacement, so each must be above zero.
void CatmullRomSpline::InitNonuniformCatmullRom(float x0, float x1, float x2, float x3, float dt0, float dt1,
                                                float dt2, CubicPoly& p) {
    Init(x0, x1, x2, x3, Gaps{1.0f / dt0, 1.0f / dt1, 1.0f / dt2, 1.0f / (dt0 + dt1), 1.0f / (dt1 + dt2), dt1}, p);
}

void CatmullRomSpline::Init(float x0, float x1, float x2, float x3, const Gaps& g, CubicPoly& p) {
    // Multiplying by dt1 rescales the tangent from knot units to t in 0..1. Values 0, 1, 2, 3 with
    // unit gaps give 1 - 1 + 1 = 1.
    const float t1 = ((x1 - x0) * g.inv0 - (x2 - x0) * g.inv01 + (x2 - x1) * g.inv1) * g.dt1;
    const float t2 = ((x2 - x1) * g.inv1 - (x3 - x1) * g.inv12 + (x3 - x2) * g.inv2) * g.dt1;
    InitCubicPoly(x1, x2, t1, t2, p);
}

void CatmullRomSpline::InitCubicPoly(float x0, float x1, float t0, float t1, CubicPoly& p) {
    p.c0 = x0;
    p.c1 = t0;
    // c2 and c3 make the cubic reach x1 with slope t1 at t = 1.
    p.c2 = -3.0f * x0 + 3.0f * x1 - 2.0f * t0 - t1;
    p.c3 = 2.0f * x0 - 2.0f * x1 + t0 + t1;
}
