#include "painting/surfaces/StrokeBuilder.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Log.h"
#include "painting/surfaces/CatmullRomSpline.h"

namespace {
engine::Vector2 Flat(const engine::Vector3& p) { return engine::Vector2(p.x, p.y); }

// Room for n more points at the end of the list, returned for writing.
engine::Vector2* Extend(std::vector<engine::Vector2>& points, size_t n) {
    points.resize(points.size() + n);
    return points.data() + (points.size() - n);
}
engine::Vector2* Extend(PointBuffer& points, size_t n) { return points.Extend(n); }

// Four lanes: the x and y of two curve points.
using Float4 = float __attribute__((vector_size(16)));

// The cubics' values at the times, written as points from out on, two points at a time; the
// same arithmetic as CubicPoly::eval.
void EvalInto(const CatmullRomSpline::CubicPoly& px, const CatmullRomSpline::CubicPoly& py,
              const std::vector<float>& times, engine::Vector2* out) {
    const Float4 c0 = {px.c0, py.c0, px.c0, py.c0};
    const Float4 c1 = {px.c1, py.c1, px.c1, py.c1};
    const Float4 c2 = {px.c2, py.c2, px.c2, py.c2};
    const Float4 c3 = {px.c3, py.c3, px.c3, py.c3};
    const size_t n = times.size();
    size_t k = 0;
    for (; k + 1 < n; k += 2) {
        const Float4 t = {times[k], times[k], times[k + 1], times[k + 1]};
        const Float4 v = c0 + t * (c1 + t * (c2 + t * c3));
        std::memcpy(static_cast<void*>(out + k), &v, sizeof v);
    }
    for (; k < n; ++k) out[k] = engine::Vector2(px.eval(times[k]), py.eval(times[k]));
}

constexpr float kMinGap = 1e-4f;

// The coefficients of one coordinate for four windows, lane by lane what
// CatmullRomSpline::InitCentripetalCR gives.
struct Cubic4 {
    Float4 c0, c1, c2, c3;
};

Cubic4 Coefficients(Float4 x0, Float4 x1, Float4 x2, Float4 x3, Float4 inv0, Float4 inv1, Float4 inv2, Float4 inv01, Float4 inv12,
                    Float4 dt1) {
    const Float4 t1 = ((x1 - x0) * inv0 - (x2 - x0) * inv01 + (x2 - x1) * inv1) * dt1;
    const Float4 t2 = ((x2 - x1) * inv1 - (x3 - x1) * inv12 + (x3 - x2) * inv2) * dt1;
    return {x1, t1, -3.0f * x1 + 3.0f * x2 - 2.0f * t1 - t2, 2.0f * x1 - 2.0f * x2 + t1 + t2};
}

#if defined(__SSE2__)
// The knot gaps of the pairs (w[0], w[1]) .. (w[3], w[4]): CatmullRomSpline::KnotGap, lane by lane.
__m128 FourGaps(const engine::Vector2* w) {
    static_assert(sizeof(engine::Vector2) == 2 * sizeof(float));
    const float* p = &w[0].x;
    const __m128 a01 = _mm_loadu_ps(p), a23 = _mm_loadu_ps(p + 4);
    const __m128 b01 = _mm_loadu_ps(p + 2), b23 = _mm_loadu_ps(p + 6);
    const __m128 dx = _mm_sub_ps(_mm_shuffle_ps(b01, b23, _MM_SHUFFLE(2, 0, 2, 0)), _mm_shuffle_ps(a01, a23, _MM_SHUFFLE(2, 0, 2, 0)));
    const __m128 dy = _mm_sub_ps(_mm_shuffle_ps(b01, b23, _MM_SHUFFLE(3, 1, 3, 1)), _mm_shuffle_ps(a01, a23, _MM_SHUFFLE(3, 1, 3, 1)));
    return _mm_sqrt_ps(_mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy))));
}
#else
Float4 FourGaps(const engine::Vector2* w) {
    return Float4{CatmullRomSpline::KnotGap(w[0], w[1]), CatmullRomSpline::KnotGap(w[1], w[2]), CatmullRomSpline::KnotGap(w[2], w[3]),
                  CatmullRomSpline::KnotGap(w[3], w[4])};
}
#endif

// Windows w[0..3] .. w[3..6] made into curve points at the times, window after window from out
// on: the same arithmetic as InitCentripetalCR and EvalInto, four windows side by side. gaps
// holds the knot gaps of (w[0], w[1]) and (w[1], w[2]) and becomes those of (w[4], w[5]) and
// (w[5], w[6]), the first two of the next four windows.
void FourWindows(const engine::Vector2* w, float gaps[2], const float* times, size_t n, engine::Vector2* out) {
#if defined(__SSE2__)
    // The x (or y) of w[s] .. w[s + 3], from two loads of two points each.
    auto lanes = [](const engine::Vector2* p, float engine::Vector2::*c) -> Float4 {
        const __m128 lo = _mm_loadu_ps(&p[0].x), hi = _mm_loadu_ps(&p[2].x);
        return c == &engine::Vector2::x ? _mm_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0)) : _mm_shuffle_ps(lo, hi, _MM_SHUFFLE(3, 1, 3, 1));
    };
#else
    auto lanes = [](const engine::Vector2* p, float engine::Vector2::*c) { return Float4{p[0].*c, p[1].*c, p[2].*c, p[3].*c}; };
#endif
    const Float4 one = {1.0f, 1.0f, 1.0f, 1.0f}, minGap = {kMinGap, kMinGap, kMinGap, kMinGap};
    const Float4 fresh = FourGaps(w + 2);  // pairs 2-3 .. 5-6
    Float4 dt0 = {gaps[0], gaps[1], fresh[0], fresh[1]};
    Float4 dt1 = {gaps[1], fresh[0], fresh[1], fresh[2]};
    Float4 dt2 = fresh;
    gaps[0] = fresh[2];
    gaps[1] = fresh[3];
    Float4 inv0, inv1, inv2, inv01, inv12;
#if defined(__SSE2__)
    // dt1's lanes are among dt0's and dt2's: with no gap below the guard, each window's gaps and
    // sums are its neighbour's shifted by one lane, so four divisions give all their reciprocals.
    if (_mm_movemask_ps(_mm_or_ps(_mm_cmplt_ps(dt0, minGap), _mm_cmplt_ps(dt2, minGap))) == 0) {
        inv0 = one / dt0;
        inv2 = one / dt2;
        inv01 = one / (dt0 + dt1);
        const __m128 last12 = _mm_div_ss(one, _mm_shuffle_ps(dt1 + dt2, dt1 + dt2, _MM_SHUFFLE(3, 3, 3, 3)));
        // A window's reciprocals are the next one's: inv1 = {inv0[1], inv0[2], inv0[3], inv2[2]} and
        // inv12 = {inv01[1], inv01[2], inv01[3], 1 / (dt1[3] + dt2[3])}.
        const __m128 inv0Next = _mm_shuffle_ps(inv0, inv2, _MM_SHUFFLE(2, 2, 3, 3));
        inv1 = _mm_shuffle_ps(inv0, inv0Next, _MM_SHUFFLE(2, 0, 2, 1));
        const __m128 inv01Next = _mm_shuffle_ps(inv01, last12, _MM_SHUFFLE(0, 0, 3, 3));
        inv12 = _mm_shuffle_ps(inv01, inv01Next, _MM_SHUFFLE(2, 0, 2, 1));
    } else
#endif
    {
        dt1 = dt1 < minGap ? one : dt1;
        dt0 = dt0 < minGap ? dt1 : dt0;
        dt2 = dt2 < minGap ? dt1 : dt2;
        inv0 = one / dt0;
        inv1 = one / dt1;
        inv2 = one / dt2;
        inv01 = one / (dt0 + dt1);
        inv12 = one / (dt1 + dt2);
    }
    const Cubic4 x = Coefficients(lanes(w, &engine::Vector2::x), lanes(w + 1, &engine::Vector2::x), lanes(w + 2, &engine::Vector2::x),
                                  lanes(w + 3, &engine::Vector2::x), inv0, inv1, inv2, inv01, inv12, dt1);
    const Cubic4 y = Coefficients(lanes(w, &engine::Vector2::y), lanes(w + 1, &engine::Vector2::y), lanes(w + 2, &engine::Vector2::y),
                                  lanes(w + 3, &engine::Vector2::y), inv0, inv1, inv2, inv01, inv12, dt1);
    auto at = [&x, &y, times](size_t k, Float4& vx, Float4& vy) {
        const float tk = times[k];
        const Float4 t = {tk, tk, tk, tk};
        vx = x.c0 + t * (x.c1 + t * (x.c2 + t * x.c3));
        vy = y.c0 + t * (y.c1 + t * (y.c2 + t * y.c3));
    };
    size_t k = 0;
#if defined(__SSE2__)
    // Two times at once: each window's points k and k + 1 go out as one pair.
    for (; k + 1 < n; k += 2) {
        Float4 vx0, vy0, vx1, vy1;
        at(k, vx0, vy0);
        at(k + 1, vx1, vy1);
        const __m128 lo0 = _mm_unpacklo_ps(vx0, vy0), hi0 = _mm_unpackhi_ps(vx0, vy0);
        const __m128 lo1 = _mm_unpacklo_ps(vx1, vy1), hi1 = _mm_unpackhi_ps(vx1, vy1);
        _mm_storeu_ps(&out[k].x, _mm_movelh_ps(lo0, lo1));
        _mm_storeu_ps(&out[n + k].x, _mm_movehl_ps(lo1, lo0));
        _mm_storeu_ps(&out[2 * n + k].x, _mm_movelh_ps(hi0, hi1));
        _mm_storeu_ps(&out[3 * n + k].x, _mm_movehl_ps(hi1, hi0));
    }
#endif
#if defined(__SSE2__)
    if (k < n) {
        Float4 vx, vy;
        at(k, vx, vy);
        const __m128 lo = _mm_unpacklo_ps(vx, vy), hi = _mm_unpackhi_ps(vx, vy);
        _mm_storel_pi(reinterpret_cast<__m64*>(&out[k].x), lo);
        _mm_storeh_pi(reinterpret_cast<__m64*>(&out[n + k].x), lo);
        _mm_storel_pi(reinterpret_cast<__m64*>(&out[2 * n + k].x), hi);
        _mm_storeh_pi(reinterpret_cast<__m64*>(&out[3 * n + k].x), hi);
    }
#else
    for (; k < n; ++k) {
        Float4 vx, vy;
        at(k, vx, vy);
        for (size_t lane = 0; lane < 4; ++lane) out[lane * n + k] = engine::Vector2(vx[lane], vy[lane]);
    }
#endif
}
}  // namespace

void StrokeBuilder::StartStroke(const engine::Vector3& surfacePoint) {
    engine::Log::Info("Stroke Builder: Start Stroke");
    _startingStroke = true;
    _endingStroke = false;
    _strokeActive = true;
    const engine::Vector2 p = Flat(surfacePoint);
    _segmentInputPoints.assign(2, p);
    _keptGaps = false;
    _strokeInputPoints.assign(1, p);
}

void StrokeBuilder::EndingStroke(const engine::Vector3& surfacePoint) {
    _endingStroke = true;
    const engine::Vector2 p = Flat(surfacePoint);
    _segmentInputPoints.push_back(p);
    _segmentInputPoints.push_back(p);
    _strokeInputPoints.push_back(p);
}

void StrokeBuilder::GetAvailableStrokePoints(std::vector<engine::Vector2>& strokePoints) { AppendAvailable(strokePoints); }

void StrokeBuilder::GetAvailableStrokePoints(PointBuffer& strokePoints) { AppendAvailable(strokePoints); }

template <typename Points>
void StrokeBuilder::AppendAvailable(Points& strokePoints) {
    std::vector<engine::Vector2>& w = _segmentInputPoints;
    const size_t m = w.size();
    if (_endingStroke && (m == 2 || m == 3)) {
        std::copy(w.begin(), w.end(), Extend(strokePoints, m));
        w.clear();
        _keptGaps = false;
        return;
    }
    if (m < 4) return;
    const int steps = CurveSteps > 0 ? CurveSteps : 1;
    if (_curveTimes.size() != static_cast<size_t>(steps) + 1) {
        _curveTimes.resize(static_cast<size_t>(steps) + 1);
        for (int k = 0; k <= steps; ++k) _curveTimes[k] = static_cast<float>(k) / static_cast<float>(steps);
    }
    const size_t perWindow = _curveTimes.size();
    // The whole frame's room at once: the first point when starting, the windows, the lift point
    // when ending.
    engine::Vector2* out = Extend(strokePoints, static_cast<size_t>(_startingStroke) + (m - 3) * perWindow +
                                                    static_cast<size_t>(_endingStroke));
    if (_startingStroke) {
        *out++ = w[0];
        _startingStroke = false;
    }
    // Consecutive windows share their knot gaps: each input pair's is taken once, also across
    // frames for the points kept back. gaps: those of (w[i], w[i + 1]) and (w[i + 1], w[i + 2]).
    float gaps[2];
    if (_keptGaps) {
        gaps[0] = _knotGaps[0];
        gaps[1] = _knotGaps[1];
    } else {
        gaps[0] = CatmullRomSpline::KnotGap(w[0], w[1]);
        gaps[1] = CatmullRomSpline::KnotGap(w[1], w[2]);
    }
    size_t i = 0;
    for (; i + 6 < m; i += 4, out += 4 * perWindow) FourWindows(w.data() + i, gaps, _curveTimes.data(), perWindow, out);
    CatmullRomSpline::CubicPoly px, py;
    for (; i + 3 < m; ++i, out += perWindow) {
        const float next = CatmullRomSpline::KnotGap(w[i + 2], w[i + 3]);
        CatmullRomSpline::InitCentripetalCR(w[i], w[i + 1], w[i + 2], w[i + 3], gaps[0], gaps[1], next, px, py);
        EvalInto(px, py, _curveTimes, out);
        gaps[0] = gaps[1];
        gaps[1] = next;
    }
    const engine::Vector2 second = w[m - 3], third = w[m - 2], fourth = w[m - 1];
    if (_endingStroke) *out = fourth;
    w.clear();
    _keptGaps = false;
    if (_strokeActive && !_endingStroke) {
        w.push_back(second);
        w.push_back(third);
        w.push_back(fourth);
        _knotGaps[0] = gaps[0];
        _knotGaps[1] = gaps[1];
        _keptGaps = true;
    }
}

void StrokeBuilder::GetStrokeInputPoints(std::vector<engine::Vector2>& strokeInputPoints) const {
    strokeInputPoints.insert(strokeInputPoints.end(), _strokeInputPoints.begin(), _strokeInputPoints.end());
}
