#include "painting/surfaces/ColoringUtils.h"

#include <cmath>
#include <limits>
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
// has SSE2 (the same operations, lane by lane); gaps[n] is infinite, so a walk summing gaps stops
// there without a bounds test.
void ConsecutiveDistances(const std::vector<engine::Vector2>& points, std::vector<float>& gaps) {
    const size_t n = points.size();
    if (gaps.size() < n + 1) gaps.resize(n + 1);
    gaps[0] = 0.0f;
    gaps[n] = std::numeric_limits<float>::infinity();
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
}  // namespace

int64_t ColoringUtils::CalculateDabs(const std::vector<engine::Vector2>& strokePoints, BrushContext& brushContext,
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
    size_t j = 0;
    // Standing on the point before the target (pos == strokePoints[j - 1]), the distance is the
    // one between the two points, taken beforehand for all of them at once.
    static thread_local std::vector<float> gaps;
    ConsecutiveDistances(strokePoints, gaps);
    bool onPoint = false;
    // Without a taper every step is the same.
    const bool tapered = taperLength > 0.0f;
    const float fixedStep = engine::Mathf::Max(kMinDab, brushSize * spacing);
    while (j < count) {
        if (onPoint && !tapered) {
            // The points passed without a dab only add to the leftover.
            size_t k = j;
            float left = leftover;
            while (left + gaps[k] < fixedStep) left += gaps[k++];  // gaps[count] ends it
            if (k != j) {
                leftover = left;
                pos = strokePoints[k - 1];
                j = k;
                if (j == count) break;
            }
        }
        const engine::Vector2& target = strokePoints[j];
        const float d = onPoint ? gaps[j] : engine::Vector2::Distance(pos, target);
        float size = brushSize;
        if (taperLength > 0.0f) {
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
