#include "painting/surfaces/ColoringUtils.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/platform/Random.h"
#include "painting/surfaces/BrushContext.h"

namespace {
constexpr float kMinDab = 0.25f;   // smallest dab size and smallest step
constexpr float kDotStrokeDist = 10.0f;  // strokes up to this many units of steps get the extra dots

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
    while (j < count) {
        const engine::Vector2& target = strokePoints[j];
        const float d = engine::Vector2::Distance(pos, target);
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
            continue;
        }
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
