// A 2,000-point stroke fed four points a frame through StrokeBuilder::GetAvailableStrokePoints and
// ColoringUtils::CalculateDabs with a counting paint action (size 20, spacing 0.25: a dab every 5
// units), beside a plain loop stepping the same curve points at the same fixed step. Target: within
// 1.5x of the plain loop, and no allocation per dab or per frame once the first stroke has sized
// the buffers (counters allocs_per_frame and allocs_per_stroke, counted by the replaced operator
// new). A second plain loop also makes the curve points, window by window, with the same formulas
// written inline, to show what the curve itself costs.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "painting/surfaces/BrushContext.h"
#include "painting/surfaces/ColoringUtils.h"
#include "painting/surfaces/StrokeBuilder.h"

namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

// Kept out of line so the counted allocator pairs with its own release.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int kInputPoints = 2000;
constexpr int kPointsPerFrame = 4;

// A wavy stroke across the canvas, about 2 units between input points.
const std::vector<Vector3>& Input() {
    static const std::vector<Vector3> points = [] {
        std::vector<Vector3> p;
        for (int i = 0; i < kInputPoints; ++i) {
            const float t = static_cast<float>(i);
            p.emplace_back(-390.0f + 0.39f * t, 250.0f * std::sin(t * 0.01f), 0.0f);
        }
        return p;
    }();
    return points;
}

BrushContext Brush() {
    BrushContext context;
    context.Brush.Size = 20.0f;
    context.Brush.Spacing = 0.25f;
    return context;
}

// One whole stroke, frame by frame; returns the dabs and counts the frames.
long long Stroke(StrokeBuilder& builder, BrushContext& context, long long& frames,
                 std::vector<std::vector<Vector2>>* curves = nullptr) {
    const std::vector<Vector3>& input = Input();
    long long dabs = 0;
    auto frame = [&] {
        context.StrokeSegmentPoints.clear();
        builder.GetAvailableStrokePoints(context.StrokeSegmentPoints);
        if (curves != nullptr) curves->emplace_back(context.StrokeSegmentPoints.begin(), context.StrokeSegmentPoints.end());
        ColoringUtils::CalculateDabs(context.StrokeSegmentPoints, context,
                                     [&dabs](float, const Vector2&, float, BrushContext&) { ++dabs; });
        ++frames;
    };
    builder.StartStroke(input[0]);
    context.StartStroke();
    for (int i = 1; i < kInputPoints - 1; ++i) {
        builder.AddToStroke(input[i]);
        if (i % kPointsPerFrame == 0) frame();
    }
    builder.EndingStroke(input.back());
    context.EndStroke(Vector2(input.back().x, input.back().y));
    frame();
    builder.FinalizeStroke();
    return dabs;
}

void BM_StrokeGeometry(benchmark::State& state) {
    StrokeBuilder builder;
    BrushContext context = Brush();
    long long frames = 0;
    Stroke(builder, context, frames);  // the first stroke sizes the buffers
    frames = 0;
    long long dabs = 0;
    const long long before = g_allocations.load();
    for (auto _ : state) {
        dabs = Stroke(builder, context, frames);
        benchmark::DoNotOptimize(dabs);
    }
    const long long allocations = g_allocations.load() - before;
    state.counters["dabs"] = static_cast<double>(dabs);
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["allocs_per_stroke"] =
        state.iterations() > 0 ? static_cast<double>(allocations) / static_cast<double>(state.iterations()) : 0.0;
}
BENCHMARK(BM_StrokeGeometry);

// One curve point of the plain walks: a dab every `step` along the way from pos to target.
inline void WalkTo(const Vector2& target, float step, Vector2& pos, float& leftover, long long& dabs) {
    float d = Vector2::Distance(pos, target);
    while (leftover + d >= step) {
        pos = Vector2::MoveTowards(pos, target, step - leftover);
        ++dabs;
        leftover = 0.0f;
        d = Vector2::Distance(pos, target);
    }
    leftover += d;
    pos = target;
}

// The same frames' curve points walked at the fixed step of 5 with the count inline.
void BM_PlainStepLoop(benchmark::State& state) {
    StrokeBuilder builder;
    BrushContext context = Brush();
    long long frames = 0;
    std::vector<std::vector<Vector2>> curves;
    Stroke(builder, context, frames, &curves);
    const float step = 5.0f;
    long long dabs = 0;
    for (auto _ : state) {
        dabs = 0;
        float leftover = step + 0.1f;
        Vector2 pos = curves.front().front();
        for (const std::vector<Vector2>& curve : curves) {
            for (const Vector2& target : curve) WalkTo(target, step, pos, leftover, dabs);
        }
        benchmark::DoNotOptimize(dabs);
    }
    state.counters["dabs"] = static_cast<double>(dabs);
}
BENCHMARK(BM_PlainStepLoop);

float Gap(const Vector2& a, const Vector2& b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(std::sqrt(dx * dx + dy * dy));
}

// The same input windows made into curve points inline (centripetal Catmull-Rom, 9 points a
// window) and walked at the fixed step, in one loop.
void BM_PlainCurveAndStepLoop(benchmark::State& state) {
    std::vector<Vector2> input;
    for (const Vector3& p : Input()) input.emplace_back(p.x, p.y);
    input.insert(input.begin(), input.front());
    input.push_back(input.back());
    const float step = 5.0f;
    long long dabs = 0;
    for (auto _ : state) {
        dabs = 0;
        float leftover = step + 0.1f;
        Vector2 pos = input.front();
        for (size_t i = 0; i + 3 < input.size(); ++i) {
            const Vector2 &p0 = input[i], &p1 = input[i + 1], &p2 = input[i + 2], &p3 = input[i + 3];
            float d0 = Gap(p0, p1), d1 = Gap(p1, p2), d2 = Gap(p2, p3);
            if (d1 < 1e-4f) d1 = 1.0f;
            if (d0 < 1e-4f) d0 = d1;
            if (d2 < 1e-4f) d2 = d1;
            float c[2][4];
            const float a0[2] = {p0.x, p0.y}, a1[2] = {p1.x, p1.y}, a2[2] = {p2.x, p2.y}, a3[2] = {p3.x, p3.y};
            for (int k = 0; k < 2; ++k) {
                const float t1 = ((a1[k] - a0[k]) / d0 - (a2[k] - a0[k]) / (d0 + d1) + (a2[k] - a1[k]) / d1) * d1;
                const float t2 = ((a2[k] - a1[k]) / d1 - (a3[k] - a1[k]) / (d1 + d2) + (a3[k] - a2[k]) / d2) * d1;
                c[k][0] = a1[k];
                c[k][1] = t1;
                c[k][2] = -3.0f * a1[k] + 3.0f * a2[k] - 2.0f * t1 - t2;
                c[k][3] = 2.0f * a1[k] - 2.0f * a2[k] + t1 + t2;
            }
            for (int s = 0; s <= 8; ++s) {
                const float t = static_cast<float>(s) / 8.0f;
                const Vector2 target(c[0][0] + t * (c[0][1] + t * (c[0][2] + t * c[0][3])),
                                     c[1][0] + t * (c[1][1] + t * (c[1][2] + t * c[1][3])));
                WalkTo(target, step, pos, leftover, dabs);
            }
        }
        benchmark::DoNotOptimize(dabs);
    }
    state.counters["dabs"] = static_cast<double>(dabs);
}
BENCHMARK(BM_PlainCurveAndStepLoop);

}  // namespace
