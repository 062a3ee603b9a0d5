#include "painting/surfaces/ColoringUtils.h"

#include <cmath>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/math/Mathf.h"
#include "engine/platform/Random.h"
#include "painting/surfaces/BrushContext.h"

namespace {
constexpr float kMinDab = 0.25f;   // smallest dab size and smallest step
constexpr float kDotStrokeDist = 10.0f;  // strokes up to this many units of steps get the extra dots

// Distance(points[j - 1], points[j]) into gaps[j] for j >= 1, four at a time where the target
// has SSE2 (the same operations, lane by lane).
void ConsecutiveDistances(std::span<const engine::Vector2> points, std::vector<float>& gaps) {
    const size_t n = points.size();
    if (gaps.size() < n) gaps.resize(n);
    gaps[0] = 0.0f;
    size_t j = 1;
#if defined(__SSE2__)
    const float* p = &points[0].x;
    static_assert(sizeof(engine::Vector2) == 2 * sizeof(float));
    for (; j + 3 < n; j += 4) {
        // a: points j-1 .. j+2, b: points j .. j+3, as x and y lanes.
        const __m128 a01 = _mm_loadu_ps(p + 2 * (j - 1)), a23 = _mm_loadu_ps(p + 2 * (j + 1));
        const __m128 b01 = _mm_loadu_ps(p + 2 * j), b23 = _mm_loadu_ps(p + 2 * (j + 2));
        const __m128 ax = _mm_shuffle_ps(a01, a23, _MM_SHUFFLE(2, 0, 2, 0)), ay = _mm_shuffle_ps(a01, a23, _MM_SHUFFLE(3, 1, 3, 1));
        const __m128 bx = _mm_shuffle_ps(b01, b23, _MM_SHUFFLE(2, 0, 2, 0)), by = _mm_shuffle_ps(b01, b23, _MM_SHUFFLE(3, 1, 3, 1));
        const __m128 dx = _mm_sub_ps(ax, bx), dy = _mm_sub_ps(ay, by);
        _mm_storeu_ps(&gaps[j], _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy))));
    }
#endif
    for (; j < n; ++j) gaps[j] = engine::Vector2::Distance(points[j - 1], points[j]);
}

float DabRotation(const BrushItem& brush) {
    return brush.RandomRotation ? engine::Random::Range(0.0f, 360.0f) : brush.Rotation;
}
// Distance(p[k - 1 + i], p[k + i]) for i = 0 .. 3 into out, the same operations as
// ConsecutiveDistances. The points are read one at a time, as the curve wrote them.
inline void FourDistances(const engine::Vector2* p, size_t k, float out[4]) {
#if defined(__SSE2__)
    auto point = [p](size_t i) { return _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(p + i))); };
    const __m128 q0 = point(k - 1), q1 = point(k), q2 = point(k + 1), q3 = point(k + 2), q4 = point(k + 3);
    const __m128 a01 = _mm_movelh_ps(q0, q1), a23 = _mm_movelh_ps(q2, q3);
    const __m128 b01 = _mm_movelh_ps(q1, q2), b23 = _mm_movelh_ps(q3, q4);
    const __m128 ax = _mm_shuffle_ps(a01, a23, _MM_SHUFFLE(2, 0, 2, 0)), ay = _mm_shuffle_ps(a01, a23, _MM_SHUFFLE(3, 1, 3, 1));
    const __m128 bx = _mm_shuffle_ps(b01, b23, _MM_SHUFFLE(2, 0, 2, 0)), by = _mm_shuffle_ps(b01, b23, _MM_SHUFFLE(3, 1, 3, 1));
    const __m128 dx = _mm_sub_ps(ax, bx), dy = _mm_sub_ps(ay, by);
    _mm_storeu_ps(out, _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy))));
#else
    for (size_t i = 0; i < 4; ++i) out[i] = engine::Vector2::Distance(p[k - 1 + i], p[k + i]);
#endif
}

// Where the walk stands: at pos, leftover walked since the last dab, placed dabs so far.
struct WalkState {
    engine::Vector2 pos;
    float leftover;
    int64_t placed;
};

// The walk of an untapered brush, where every step is the same: the same decisions and the same
// arithmetic as the general walk. The points passed without a dab are summed four at a time,
// their distances taken as the walk goes, so the square roots run beside the sum; the dab's move
// (Vector2::MoveTowards) is taken inline with the distance already known.
void EvenWalk(std::span<const engine::Vector2> points, float step, float scale, BrushContext& c,
              const ColoringUtils::PaintAction& paint, WalkState& w) {
    const size_t count = points.size();
    const engine::Vector2* p = points.data();
    const BrushItem& b = c.Brush;
    engine::Vector2 pos = w.pos;
    float left = w.leftover;
    int64_t placed = 0;
    size_t j = 0;
    float d = engine::Vector2::Distance(pos, p[0]);
    for (;;) {
        // At pos on the way to p[j], d away.
        if (left + d < step) {
            left += d;
            // On p[j]; the next points are their distances further. The sums only grow, so when
            // the fourth stays short of the step so do the three before it.
            size_t k = j + 1;
            float g[4];
            bool crossed = false;
            for (; k + 3 < count; k += 4) {
                FourDistances(p, k, g);
                const float s1 = left + g[0], s2 = s1 + g[1], s3 = s2 + g[2], s4 = s3 + g[3];
                if (s4 < step) {
                    left = s4;
                    continue;
                }
                // The sums short of the step come first: their count is where the step is reached.
                const float sums[4] = {left, s1, s2, s3};
                const size_t at = static_cast<size_t>(s1 < step) + static_cast<size_t>(s2 < step) + static_cast<size_t>(s3 < step);
                left = sums[at];
                d = g[at];
                k += at;
                crossed = true;
                break;
            }
            if (!crossed) {
                for (; k < count; ++k) {
                    d = engine::Vector2::Distance(p[k - 1], p[k]);
                    if (!(left + d < step)) break;
                    left += d;
                }
                if (k == count) {
                    pos = p[count - 1];
                    break;
                }
            }
            pos = p[k - 1];
            j = k;
        }
        // A dab on the way to p[j], step - left further on.
        if (d != 0.0f) {
            const engine::Vector2 to = p[j] - pos;
            const float sqDist = to.SqrMagnitude();
            const float delta = step - left;
            if (sqDist == 0.0f || (delta >= 0.0f && sqDist <= delta * delta)) pos = p[j];
            else pos = pos + to / d * delta;  // d is the square root of sqDist
        }
        paint(scale, pos, DabRotation(b), c);
        ++placed;
        c.StrokeDist += step;
        left = 0.0f;
        if (placed > ColoringUtils::kMaxDabsPerCall) break;
        d = engine::Vector2::Distance(pos, p[j]);
    }
    w = {pos, left, placed};
}
}  // namespace

int64_t ColoringUtils::CalculateDabs(std::span<const engine::Vector2> strokePoints, BrushContext& brushContext,
                                     PaintAction paint) {
    const size_t count = strokePoints.size();
    if (count < 2) return 0;
    BrushContext& c = brushContext;
    const BrushItem& b = c.Brush;
    // The brush stays as it is during one walk.
    const float brushSize = b.Size;
    const float spacing = b.Spacing;
    const float taperLength = b.TaperLength;
    const float taper = engine::Mathf::Max(kMinDab, taperLength * brushSize);
    engine::Vector2 pos = strokePoints[0];
    float leftover = c.SegmentLeftOverDist;
    int64_t placed = 0;
    if (!(taperLength > 0.0f)) {
        WalkState w{pos, leftover, 0};
        EvenWalk(strokePoints, engine::Mathf::Max(kMinDab, brushSize * spacing),
                 brushSize == 0.0f ? 0.0f : brushSize / brushSize, c, paint, w);
        pos = w.pos;
        leftover = w.leftover;
        placed = w.placed;
    } else {
        // Standing on the point before the target (pos == strokePoints[j - 1]), the distance is
        // the one between the two points, taken beforehand for all of them at once.
        static thread_local std::vector<float> gaps;
        ConsecutiveDistances(strokePoints, gaps);
        bool onPoint = false;
        size_t j = 0;
        while (j < count) {
            const engine::Vector2& target = strokePoints[j];
            const float d = onPoint ? gaps[j] : engine::Vector2::Distance(pos, target);
            float size = brushSize;
            float f = 1.0f;
            if (c.StrokeDist < taper) f = 1.0f - engine::Mathf::Clamp01((taper - c.StrokeDist) / taper);
            if (c.StrokeEnding) {
                if (!c.HaveFirstEndingPoint) {
                    c.FirstEndingPoint = pos;
                    c.HaveFirstEndingPoint = true;
                }
                const float e = engine::Vector2::Distance(pos, c.StrokeEndPoint);
                const float l =
                    engine::Mathf::Min(taper, engine::Vector2::Distance(c.StrokeEndPoint, c.FirstEndingPoint));
                if (e < l) f = engine::Mathf::Min(f, 1.0f - engine::Mathf::Clamp01((l - e) / l));
            }
            if (f < 1.0f) {
                if (c.TaperEaseFunc != nullptr) f = c.TaperEaseFunc(0.0f, 1.0f, f);
                size = engine::Mathf::Max(kMinDab, brushSize * engine::Mathf::Clamp01(f));
            }
            const float step = engine::Mathf::Max(kMinDab, size * spacing);
            if (leftover + d < step) {
                leftover += d;
                pos = target;
                ++j;
                onPoint = true;
                continue;
            }
            onPoint = false;
            if (d != 0.0f) pos = engine::Vector2::MoveTowards(pos, target, step - leftover);
            const float rotation = DabRotation(b);
            const float scale = brushSize == 0.0f ? 0.0f : size / brushSize;
            paint(scale, pos, rotation, c);
            ++placed;
            c.StrokeDist += step;
            leftover = 0.0f;
            if (placed > kMaxDabsPerCall) break;
        }
    }
    c.SegmentLeftOverDist = leftover;
    if (b.Size > 0.0f && c.StrokeEnding && c.StrokeDist <= kDotStrokeDist && b.ExtraDotDabs >= 1) {
        const float rotation = DabRotation(b);
        for (int32_t i = 0; i < b.ExtraDotDabs; ++i) paint(1.0f, pos, rotation, c);
        return placed + b.ExtraDotDabs;
    }
    return placed;
}

bool ColoringUtils::FastApproximate(float a, float b) {
    return std::fabs(a - b) < engine::Mathf::Epsilon;
}
