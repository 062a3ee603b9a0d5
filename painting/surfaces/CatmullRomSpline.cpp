#include "painting/surfaces/CatmullRomSpline.h"

#include <cmath>

namespace {
constexpr float kMinGap = 1e-4f;

// The square root of the distance: the fourth root of the squared distance.
float KnotGap(const engine::Vector2& a, const engine::Vector2& b) {
    return std::pow((b - a).SqrMagnitude(), 0.25f);
}
}  // namespace

void CatmullRomSpline::InitCentripetalCR(const engine::Vector2& p0, const engine::Vector2& p1,
                                         const engine::Vector2& p2, const engine::Vector2& p3, CubicPoly& px,
                                         CubicPoly& py) {
    float dt0 = KnotGap(p0, p1);
    float dt1 = KnotGap(p1, p2);
    float dt2 = KnotGap(p2, p3);
    if (dt1 < kMinGap) dt1 = 1.0f;
    if (dt0 < kMinGap) dt0 = dt1;
    if (dt2 < kMinGap) dt2 = dt1;
    InitNonuniformCatmullRom(p0.x, p1.x, p2.x, p3.x, dt0, dt1, dt2, px);
    InitNonuniformCatmullRom(p0.y, p1.y, p2.y, p3.y, dt0, dt1, dt2, py);
}

void CatmullRomSpline::InitNonuniformCatmullRom(float x0, float x1, float x2, float x3, float dt0, float dt1,
                                                float dt2, CubicPoly& p) {
    float t1 = (x1 - x0) / dt0 - (x2 - x0) / (dt0 + dt1) + (x2 - x1) / dt1;
    float t2 = (x2 - x1) / dt1 - (x3 - x1) / (dt1 + dt2) + (x3 - x2) / dt2;
    t1 *= dt1;
    t2 *= dt1;
    InitCubicPoly(x1, x2, t1, t2, p);
}

void CatmullRomSpline::InitCubicPoly(float x0, float x1, float t0, float t1, CubicPoly& p) {
    p.c0 = x0;
    p.c1 = t0;
    p.c2 = -3.0f * x0 + 3.0f * x1 - 2.0f * t0 - t1;
    p.c3 = 2.0f * x0 - 2.0f * x1 + t0 + t1;
}
