/*
 * Checks curve values worked out by hand: between keys, beyond both ends under the wrap modes set,
 * and for an empty, a one-key and a stepped curve. The second test also builds a curve with AddKey
 * out of time order and expects the keys sorted by time.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/animation/AnimationCurve.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

TEST(AnimationCurve, HermiteBetweenKeysAndWrapOutside) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);  // clamped
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 4);

    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // flat start

    AnimationCurve loop = AnimationCurve::Linear(0, 0, 1, 1);
    loop.postWrapMode = WrapMode::Loop;
    loop.preWrapMode = WrapMode::PingPong;
    EXPECT_NEAR(loop.Evaluate(1.25f), 0.25f, 1e-5);
    EXPECT_NEAR(loop.Evaluate(-0.25f), 0.25f, 1e-5);
    // PingPong runs back and forth: 1.25 s before the start is one whole pass to 1 and then 0.25 s
    // back, so 0.75.
    EXPECT_NEAR(loop.Evaluate(-1.25f), 0.75f, 1e-5);
}

TEST(AnimationCurve, EmptyOneKeyAndSteps) {
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    EXPECT_EQ(AnimationCurve({Keyframe(1, 7)}).Evaluate(-5), 7);
    float inf = std::numeric_limits<float>::infinity();
    AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)});
    EXPECT_EQ(step.Evaluate(0.9f), 1);
    EXPECT_EQ(step.Evaluate(1.0f), 5);
    AnimationCurve c;
    c.AddKey(1, 1);
    c.AddKey(0, 0);
    EXPECT_EQ(c.AddKey(1, 3), 1);  // replaces the key at 1
    EXPECT_EQ(c.length(), 2);
    EXPECT_EQ(c.keys()[1].value, 3);
}

}  // namespace
