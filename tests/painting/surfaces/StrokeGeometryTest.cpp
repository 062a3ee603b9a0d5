#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "painting/surfaces/BrushContext.h"
#include "painting/surfaces/CatmullRomSpline.h"
#include "painting/surfaces/ColoringUtils.h"
#include "painting/surfaces/PointBuffer.h"
#include "painting/surfaces/StrokeBuilder.h"

namespace {

using engine::Vector2;
using engine::Vector3;

struct PaintedDab {
    float scale;
    Vector2 pos;
};

struct WalkBrush {
    float size = 10.0f;
    float spacing = 0.25f;
    float taper = 0.0f;
    EaseType ease = EaseType::Linear;
    int extraDots = 0;
};

BrushContext StartedContext(const WalkBrush& b) {
    BrushContext context;
    context.Brush.Size = b.size;
    context.Brush.Spacing = b.spacing;
    context.Brush.TaperLength = b.taper;
    context.Brush.TaperEaseType = b.ease;
    context.Brush.ExtraDotDabs = b.extraDots;
    context.StartStroke();
    return context;
}

// Points from (0, 0) to (length, 0), one unit apart, the last exactly at length.
std::vector<Vector2> Line(float length) {
    std::vector<Vector2> points;
    for (float x = 0.0f; x < length; x += 1.0f) points.emplace_back(x, 0.0f);
    points.emplace_back(length, 0.0f);
    return points;
}

std::vector<PaintedDab> Walk(BrushContext& context, std::span<const Vector2> points, int64_t* returned = nullptr) {
    std::vector<PaintedDab> dabs;
    const int64_t n = ColoringUtils::CalculateDabs(points, context, [&](float scale, const Vector2& pos, float,
                                                                        BrushContext&) { dabs.push_back({scale, pos}); });
    if (returned != nullptr) *returned = n;
    return dabs;
}

// Untapered walks: the dabs sit one step apart, the first on the first point when the starting
// leftover covers the step.
TEST(DabWalk, EvenStepsFromTheFirstPoint) {
    struct Case {
        const char* name;
        WalkBrush brush;
        float length;
        std::vector<float> xs;
    };
    const std::vector<Case> cases = {
        {"size 10 spacing 0.25: every 2.5 units", {10.0f, 0.25f}, 10.0f, {0.0f, 2.5f, 5.0f, 7.5f, 10.0f}},
        // The starting leftover (0.1 + 0.1) falls short of the held step: the first dab comes 0.05 in.
        {"spacing 0.01 is held at 0.25", {10.0f, 0.01f}, 1.0f, {0.05f, 0.3f, 0.55f, 0.8f}},
        {"size 20 spacing 0.25: every 5 units", {20.0f, 0.25f}, 12.0f, {0.0f, 5.0f, 10.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrushContext context = StartedContext(c.brush);
        int64_t returned = 0;
        const std::vector<PaintedDab> dabs = Walk(context, Line(c.length), &returned);
        ASSERT_EQ(dabs.size(), c.xs.size());
        EXPECT_EQ(returned, static_cast<int64_t>(c.xs.size()));
        for (size_t i = 0; i < dabs.size(); ++i) {
            EXPECT_NEAR(dabs[i].pos.x, c.xs[i], 1e-4f) << "dab " << i;
            EXPECT_FLOAT_EQ(dabs[i].scale, 1.0f);
        }
    }
}

// Taper 0.5 on size 20: from 0.25 the dabs grow over the first 10 units to full size. An ease
// type without an ease function keeps the growth linear.
TEST(DabWalk, TaperGrowsOverItsLength) {
    for (const EaseType ease : {EaseType::Linear, static_cast<EaseType>(99)}) {
        SCOPED_TRACE(static_cast<int>(ease));
        BrushContext context = StartedContext({20.0f, 0.25f, 0.5f, ease});
        EXPECT_EQ(context.TaperEaseFunc == nullptr, ease != EaseType::Linear);
        const std::vector<PaintedDab> dabs = Walk(context, Line(30.0f));
        ASSERT_GT(dabs.size(), 3u);
        EXPECT_FLOAT_EQ(dabs[0].scale, 0.25f / 20.0f);
        float covered = 0.0f;  // dab steps before each dab, as the walk counts them
        for (size_t i = 1; i < dabs.size(); ++i) {
            const float step = dabs[i].pos.x - dabs[i - 1].pos.x;
            covered += i == 1 ? 0.25f : dabs[i - 1].pos.x - dabs[i - 2].pos.x;
            const float expected = covered < 10.0f ? std::fmax(0.25f, 20.0f * covered / 10.0f) / 20.0f : 1.0f;
            EXPECT_NEAR(dabs[i].scale, expected, 1e-4f) << "dab " << i;
            EXPECT_NEAR(step, std::fmax(0.25f, dabs[i].scale * 20.0f * 0.25f), 1e-3f) << "dab " << i;
        }
        EXPECT_FLOAT_EQ(dabs.back().scale, 1.0f);
    }
}

// The extra dots: a tapered tap leaves one 0.25 dab and then the dots at full size; a stroke of
// more than 10 units of steps gets none.
TEST(DabWalk, ExtraDotsOnlyEndShortStrokes) {
    {
        BrushContext context = StartedContext({20.0f, 0.25f, 0.5f, EaseType::Linear, 3});
        context.EndStroke(Vector2(4.0f, 4.0f));
        int64_t returned = 0;
        const std::vector<PaintedDab> dabs = Walk(context, std::vector<Vector2>(11, Vector2(4.0f, 4.0f)), &returned);
        ASSERT_EQ(dabs.size(), 4u);
        EXPECT_EQ(returned, 4);
        EXPECT_FLOAT_EQ(dabs[0].scale, 0.25f / 20.0f);
        for (size_t i = 1; i < 4; ++i) {
            EXPECT_FLOAT_EQ(dabs[i].scale, 1.0f);
            EXPECT_EQ(dabs[i].pos, Vector2(4.0f, 4.0f));
        }
    }
    {
        BrushContext context = StartedContext({10.0f, 0.25f, 0.0f, EaseType::Linear, 3});
        context.EndStroke(Vector2(20.0f, 0.0f));
        const std::vector<PaintedDab> dabs = Walk(context, Line(20.0f));
        EXPECT_EQ(dabs.size(), 9u);
        EXPECT_GT(context.StrokeDist, 10.0f);
    }
}

// Fewer than two points: nothing placed and nothing changed.
TEST(DabWalk, OnePointKeepsTheLeftover) {
    BrushContext context = StartedContext({});
    context.SegmentLeftOverDist = 1.75f;
    context.StrokeDist = 3.0f;
    EXPECT_TRUE(Walk(context, std::vector<Vector2>{Vector2(5.0f, 5.0f)}).empty());
    EXPECT_TRUE(Walk(context, {}).empty());
    EXPECT_FLOAT_EQ(context.SegmentLeftOverDist, 1.75f);
    EXPECT_FLOAT_EQ(context.StrokeDist, 3.0f);
}

// One call stops after 5,000,001 dabs however long the curve is, and keeps no leftover.
TEST(DabWalk, OneCallPlacesAtMostFiveMillionAndOne) {
    BrushContext context = StartedContext({1.0f, 0.01f});
    int64_t count = 0;
    const std::vector<Vector2> points = {Vector2(0.0f, 0.0f), Vector2(4.0e6f, 0.0f)};
    const int64_t returned = ColoringUtils::CalculateDabs(points, context,
                                                          [&](float, const Vector2&, float, BrushContext&) { ++count; });
    EXPECT_EQ(count, ColoringUtils::kMaxDabsPerCall + 1);
    EXPECT_EQ(returned, count);
    EXPECT_FLOAT_EQ(context.SegmentLeftOverDist, 0.0f);
}

// A stroke fed a few points a frame: the first dab lands on the first input point and the dabs
// stay one step apart across the frames' curve pieces, up to the lift point.
TEST(StrokeCurve, DabsStayEvenAcrossFrames) {
    StrokeBuilder builder;
    BrushContext context = StartedContext({10.0f, 0.25f});
    std::vector<PaintedDab> dabs;
    auto frame = [&] {
        context.StrokeSegmentPoints.clear();
        builder.GetAvailableStrokePoints(context.StrokeSegmentPoints);
        const std::vector<PaintedDab> more = Walk(context, context.StrokeSegmentPoints);
        dabs.insert(dabs.end(), more.begin(), more.end());
    };
    builder.StartStroke(Vector3(-20.0f, 3.0f, 0.0f));
    frame();
    EXPECT_TRUE(dabs.empty());  // two points are no curve yet
    for (int i = 1; i <= 12; ++i) {
        builder.AddToStroke(Vector3(-20.0f + 3.0f * static_cast<float>(i), 3.0f, 0.0f));
        if (i % 3 == 0) frame();
    }
    builder.EndingStroke(Vector3(20.0f, 3.0f, 0.0f));
    context.EndStroke(Vector2(20.0f, 3.0f));
    frame();
    EXPECT_TRUE(builder.StrokeNeedsFinalizing());
    ASSERT_EQ(dabs.size(), 17u);  // 40 units at 2.5
    EXPECT_NEAR(dabs.front().pos.x, -20.0f, 1e-4f);
    for (size_t i = 1; i < dabs.size(); ++i) {
        EXPECT_NEAR(dabs[i].pos.x - dabs[i - 1].pos.x, 2.5f, 1e-3f) << "dab " << i;
        EXPECT_NEAR(dabs[i].pos.y, 3.0f, 1e-4f);
    }
    std::vector<Vector2> inputs;
    builder.GetStrokeInputPoints(inputs);
    EXPECT_EQ(inputs.size(), 14u);  // the raw points, each once
}

// A tap yields 11 copies of its point; repeated input points give finite curve points.
TEST(StrokeCurve, TapsAndRepeatedPoints) {
    {
        StrokeBuilder builder;
        builder.StartStroke(Vector3(7.0f, -2.0f, 0.0f));
        builder.EndingStroke(Vector3(7.0f, -2.0f, 0.0f));
        std::vector<Vector2> points;
        builder.GetAvailableStrokePoints(points);
        ASSERT_EQ(points.size(), 11u);
        for (const Vector2& p : points) EXPECT_EQ(p, Vector2(7.0f, -2.0f));
    }
    {
        StrokeBuilder builder;
        builder.StartStroke(Vector3(0.0f, 0.0f, 0.0f));
        for (const Vector3& p : {Vector3(0.0f, 0.0f, 0.0f), Vector3(5.0f, 0.0f, 0.0f), Vector3(5.0f, 0.0f, 0.0f),
                                 Vector3(5.0f, 0.0f, 0.0f), Vector3(5.0f, 5.0f, 0.0f)})
            builder.AddToStroke(p);
        builder.EndingStroke(Vector3(5.0f, 5.0f, 0.0f));
        std::vector<Vector2> points;
        builder.GetAvailableStrokePoints(points);
        ASSERT_FALSE(points.empty());
        for (const Vector2& p : points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_EQ(points.front(), Vector2(0.0f, 0.0f));
        EXPECT_EQ(points.back(), Vector2(5.0f, 5.0f));
    }
}

// An ending without a stroke still goes into the window; only a started stroke takes points.
TEST(StrokeCurve, EndingWithoutAStrokeIsKeptAsTheWindow) {
    StrokeBuilder builder;
    builder.AddToStroke(Vector3(1.0f, 1.0f, 0.0f));
    builder.EndingStroke(Vector3(2.0f, 2.0f, 0.0f));
    EXPECT_FALSE(builder.StrokeActive());
    std::vector<Vector2> points;
    builder.GetAvailableStrokePoints(points);
    EXPECT_EQ(points, (std::vector<Vector2>{Vector2(2.0f, 2.0f), Vector2(2.0f, 2.0f)}));
}

// An irregular path: wavy, with repeated points, tiny moves and long jumps.
std::vector<Vector2> IrregularPath(int count) {
    std::vector<Vector2> points;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i);
        if (i % 7 == 3) points.push_back(points.back());                                   // repeated
        else if (i % 11 == 5) points.push_back(points.back() + Vector2(3e-5f, 0.0f));       // below the gap guard
        else if (i % 13 == 8) points.push_back(Vector2(t * 1.7f + 40.0f, -25.0f));          // a jump
        else points.emplace_back(t * 1.7f, 12.0f * std::sin(t * 0.6f) + 0.37f * t);
    }
    return points;
}

bool Same(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }

// Starts the stroke at the path's first point, adds the inner points a varying few a frame (the
// counts taken round in turn), calling frame() after each, and lifts at the last point.
template <size_t N, class Frame>
void FeedInFrames(StrokeBuilder& builder, const std::vector<Vector2>& input, const size_t (&perFrame)[N], Frame frame) {
    builder.StartStroke(Vector3(input[0].x, input[0].y, 0.0f));
    size_t i = 1, f = 0;
    while (i + 1 < input.size()) {
        for (size_t k = 0; k < perFrame[f % N] && i + 1 < input.size(); ++k, ++i)
            builder.AddToStroke(Vector3(input[i].x, input[i].y, 0.0f));
        ++f;
        frame();
    }
    builder.EndingStroke(Vector3(input.back().x, input.back().y, 0.0f));
}

// Many windows at once (the curve makes several side by side): every curve point is exactly its
// segment's cubic at k / CurveSteps.
TEST(StrokeCurve, LongWindowsGiveEachSegmentsCubicExactly) {
    const std::vector<Vector2> input = IrregularPath(27);
    StrokeBuilder builder;
    builder.StartStroke(Vector3(input[0].x, input[0].y, 0.0f));
    for (size_t i = 1; i < input.size(); ++i) builder.AddToStroke(Vector3(input[i].x, input[i].y, 0.0f));
    std::vector<Vector2> points;
    builder.GetAvailableStrokePoints(points);
    std::vector<Vector2> window = {input[0]};
    window.insert(window.end(), input.begin(), input.end());
    std::vector<Vector2> expected = {input[0]};
    for (size_t i = 0; i + 3 < window.size(); ++i) {
        CatmullRomSpline::CubicPoly px, py;
        CatmullRomSpline::InitCentripetalCR(window[i], window[i + 1], window[i + 2], window[i + 3], px, py);
        for (int k = 0; k <= builder.CurveSteps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(builder.CurveSteps);
            expected.emplace_back(px.eval(t), py.eval(t));
        }
    }
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(std::isfinite(points[i].x) && std::isfinite(points[i].y)) << i;
        EXPECT_TRUE(Same(points[i], expected[i])) << "point " << i << ": " << points[i].x << ", " << points[i].y << " against "
                                                  << expected[i].x << ", " << expected[i].y;
    }
}

// Fed a few points a frame (the window carries three points and their knot gaps over), the curve
// is still each segment's cubic exactly, up to the doubled lift point.
TEST(StrokeCurve, FramesOfFewPointsGiveEachSegmentsCubicExactly) {
    const std::vector<Vector2> input = IrregularPath(53);
    StrokeBuilder builder;
    std::vector<Vector2> points;
    const size_t perFrame[] = {1, 4, 2, 5, 3, 1, 1, 4};
    FeedInFrames(builder, input, perFrame, [&] { builder.GetAvailableStrokePoints(points); });
    builder.GetAvailableStrokePoints(points);
    std::vector<Vector2> window = {input[0]};
    window.insert(window.end(), input.begin(), input.end());
    window.push_back(input.back());
    std::vector<Vector2> expected = {input[0]};
    for (size_t w = 0; w + 3 < window.size(); ++w) {
        CatmullRomSpline::CubicPoly px, py;
        CatmullRomSpline::InitCentripetalCR(window[w], window[w + 1], window[w + 2], window[w + 3], px, py);
        for (int k = 0; k <= builder.CurveSteps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(builder.CurveSteps);
            expected.emplace_back(px.eval(t), py.eval(t));
        }
    }
    expected.push_back(input.back());
    ASSERT_EQ(points.size(), expected.size());
    for (size_t p = 0; p < points.size(); ++p) EXPECT_TRUE(Same(points[p], expected[p])) << "point " << p;
}

// The reused point buffer takes the same curve as a plain list: appended to, cleared each frame
// (its storage kept) and grown past its first size, it keeps every point it was given.
TEST(StrokeCurve, PointBufferTakesTheSameCurveAsAList) {
    const std::vector<Vector2> input = IrregularPath(80);
    StrokeBuilder listBuilder, bufferBuilder;
    std::vector<Vector2> list, fromBuffer;
    PointBuffer buffer;
    buffer.push_back(Vector2(-1.0f, -1.0f));  // kept ahead of the first frame's points
    size_t frames = 0;
    const size_t perFrame[] = {1, 3, 9, 2, 30};
    auto frame = [&] {
        listBuilder.GetAvailableStrokePoints(list);
        bufferBuilder.GetAvailableStrokePoints(buffer);
        fromBuffer.insert(fromBuffer.end(), buffer.begin(), buffer.end());
        buffer.clear();
        ++frames;
    };
    // Both builders fed alike, frame by frame.
    listBuilder.StartStroke(Vector3(input[0].x, input[0].y, 0.0f));
    bufferBuilder.StartStroke(Vector3(input[0].x, input[0].y, 0.0f));
    for (size_t i = 1, f = 0; i + 1 < input.size(); ++f) {
        for (size_t k = 0; k < perFrame[f % 5] && i + 1 < input.size(); ++k, ++i) {
            listBuilder.AddToStroke(Vector3(input[i].x, input[i].y, 0.0f));
            bufferBuilder.AddToStroke(Vector3(input[i].x, input[i].y, 0.0f));
        }
        frame();
    }
    listBuilder.EndingStroke(Vector3(input.back().x, input.back().y, 0.0f));
    bufferBuilder.EndingStroke(Vector3(input.back().x, input.back().y, 0.0f));
    frame();
    ASSERT_GT(frames, 5u);
    ASSERT_EQ(fromBuffer.size(), list.size() + 1);
    EXPECT_TRUE(Same(fromBuffer[0], Vector2(-1.0f, -1.0f)));
    for (size_t i = 0; i < list.size(); ++i) EXPECT_TRUE(Same(fromBuffer[i + 1], list[i])) << "point " << i;
}

// FNV-1a over the bits of each float.
void Mix(uint64_t& hash, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i) {
        hash ^= (bits >> (8 * i)) & 0xffu;
        hash *= 0x100000001b3ull;
    }
}

struct StrokeDigest {
    uint64_t curve = 0xcbf29ce484222325ull;
    uint64_t dabs = 0xcbf29ce484222325ull;
    int64_t dabCount = 0;
};

// A long fixed stroke (waves, repeated points, tiny moves and jumps) fed a varying few points a
// frame through the curve and the walk, as a surface draws it.
StrokeDigest DigestStroke(const WalkBrush& brush) {
    std::vector<Vector2> input = IrregularPath(900);
    for (size_t i = 0; i < input.size(); ++i) input[i].y += 60.0f * std::sin(static_cast<float>(i) * 0.013f);
    StrokeBuilder builder;
    BrushContext context = StartedContext(brush);
    context.Brush.Rotation = 30.0f;
    StrokeDigest digest;
    auto frame = [&] {
        context.StrokeSegmentPoints.clear();
        builder.GetAvailableStrokePoints(context.StrokeSegmentPoints);
        for (const Vector2& p : context.StrokeSegmentPoints) {
            Mix(digest.curve, p.x);
            Mix(digest.curve, p.y);
        }
        digest.dabCount += ColoringUtils::CalculateDabs(context.StrokeSegmentPoints, context,
                                                        [&](float scale, const Vector2& pos, float rot, BrushContext&) {
                                                            Mix(digest.dabs, scale);
                                                            Mix(digest.dabs, pos.x);
                                                            Mix(digest.dabs, pos.y);
                                                            Mix(digest.dabs, rot);
                                                        });
        Mix(digest.dabs, context.SegmentLeftOverDist);
        Mix(digest.dabs, context.StrokeDist);
    };
    const size_t perFrame[] = {4, 1, 3, 6, 2, 4, 0, 5};
    FeedInFrames(builder, input, perFrame, frame);
    context.EndStroke(input.back());
    frame();
    return digest;
}

// The exact curve points and dabs (scale, position, rotation) of one fixed stroke for a few
// brushes, pinned. A change here moves the dabs of every drawing and every replayed save.
TEST(StrokeCurve, FixedStrokeDigestIsPinned) {
    constexpr uint64_t kCurve = 0x1955e7f085694bdaull;
    struct Case {
        const char* name;
        WalkBrush brush;
        uint64_t dabs;
        int64_t dabCount;
    };
    const std::vector<Case> cases = {
        {"size 20 spacing 0.25", {20.0f, 0.25f}, 0xa5a6621255a4a88dull, 4994},
        {"size 10 spacing 0.01", {10.0f, 0.01f}, 0x554d20edf9a56f89ull, 99873},
        {"size 6 spacing 3", {6.0f, 3.0f}, 0x2a0833d87a1cdadbull, 1388},
        {"taper 0.5 linear, dots", {20.0f, 0.25f, 0.5f, EaseType::Linear, 3}, 0x44f3ba07a50686ceull, 5004},
        {"taper 2 out-cubic", {12.0f, 0.3f, 2.0f, EaseType::EaseOutCubic}, 0x0825a52cc8460e25ull, 6946},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StrokeDigest d = DigestStroke(c.brush);
        EXPECT_EQ(d.curve, kCurve) << std::hex << d.curve;
        EXPECT_EQ(d.dabs, c.dabs) << std::hex << d.dabs;
        EXPECT_EQ(d.dabCount, c.dabCount);
    }
}

// An untapered walk over irregular points (several dabs between two points, none over many)
// places its dabs exactly where a plain loop stepping the same points does.
TEST(DabWalk, UntaperedWalkMatchesAPlainStepLoop) {
    for (float spacing : {0.25f, 0.05f, 2.0f}) {
        SCOPED_TRACE(spacing);
        BrushContext context = StartedContext(WalkBrush{10.0f, spacing});
        const std::vector<Vector2> points = IrregularPath(61);
        const float step = std::max(0.25f, 10.0f * spacing);
        float leftover = context.SegmentLeftOverDist;
        Vector2 pos = points[0];
        std::vector<Vector2> plain;
        for (const Vector2& target : points) {
            float d = Vector2::Distance(pos, target);
            while (leftover + d >= step) {
                if (d != 0.0f) pos = Vector2::MoveTowards(pos, target, step - leftover);
                plain.push_back(pos);
                leftover = 0.0f;
                d = Vector2::Distance(pos, target);
            }
            leftover += d;
            pos = target;
        }
        const std::vector<PaintedDab> dabs = Walk(context, points);
        ASSERT_EQ(dabs.size(), plain.size());
        for (size_t i = 0; i < dabs.size(); ++i) EXPECT_TRUE(Same(dabs[i].pos, plain[i])) << "dab " << i;
        EXPECT_EQ(context.SegmentLeftOverDist, leftover);
    }
}

}  // namespace
