/*
 * Checks the smoothing, remapping and chance helpers against values worked out by hand. The
 * smoothing tests rest on one rule: the smoothing value is the share of the gap left after 1/15 s,
 * so the result depends on elapsed time and not on the number of frames.
 */
#include "core/util/MathUtils.h"

#include <gtest/gtest.h>

#include "engine/platform/Random.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Smooths 0 toward 10 over `seconds` in frames of 1/fps.
float SmoothOver(float seconds, int fps, float smoothing) {
    float value = 0.0f;
    // Adding 0.5 rounds to the nearest frame, since a plain cast could lose one when the float
    // product falls just short of a whole number.
    const int frames = static_cast<int>(seconds * static_cast<float>(fps) + 0.5f);
    for (int i = 0; i < frames; ++i) value = MathUtils::SmoothedFloat(value, 10.0f, smoothing, 1.0f / static_cast<float>(fps));
    return value;
}

TEST(MathUtilsTest, SmoothingFractionIsFrameRateIndependent) {
    EXPECT_NEAR(MathUtils::SmoothedFloat(0.0f, 10.0f, 0.5f, 1.0f / 15.0f), 5.0f, 1e-4f);
    // Two spans of 1/15 s leave 0.5 * 0.5 = 0.25 of the gap, so 0 has moved to 7.5.
    EXPECT_NEAR(MathUtils::SmoothedFloat(0.0f, 10.0f, 0.5f, 2.0f / 15.0f), 7.5f, 1e-4f);
    // The same time span at two frame rates lands at the same place.
    for (float seconds : {1.0f / 15.0f, 0.2f, 0.4f}) {
        EXPECT_NEAR(SmoothOver(seconds, 30, 0.5f), SmoothOver(seconds, 60, 0.5f), 1e-3f) << seconds;
        // The closed form of the same rule: at 0.2 s the gap left is 10 * 0.8^3 = 5.12, so the
        // value is 4.88.
        EXPECT_NEAR(SmoothOver(seconds, 60, 0.8f), 10.0f - 10.0f * std::pow(0.8f, 15.0f * seconds), 1e-3f) << seconds;
    }
    // The two ends of the range: 0 jumps straight to the target, 1 never moves.
    EXPECT_FLOAT_EQ(MathUtils::SmoothedFloat(2.0f, 10.0f, 0.0f, 1.0f / 60.0f), 10.0f);
    EXPECT_FLOAT_EQ(MathUtils::SmoothedFloat(2.0f, 10.0f, 1.0f, 1.0f / 60.0f), 2.0f);
}

TEST(MathUtilsTest, VectorsAndRotationsUseTheSameFraction) {
    const Vector3 v = MathUtils::SmoothedVector(Vector3(0, 0, 0), Vector3(10, -20, 4), 0.5f, 1.0f / 15.0f);
    EXPECT_NEAR(v.x, 5.0f, 1e-4f);
    EXPECT_NEAR(v.y, -10.0f, 1e-4f);
    EXPECT_NEAR(v.z, 2.0f, 1e-4f);

    const Quaternion r = MathUtils::SmoothedRotation(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0.5f,
                                                     2.0f / 15.0f);
    // Three quarters of the 90 degree turn.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), r), 67.5f, 0.01f);
}

TEST(MathUtilsTest, RemapValue) {
    EXPECT_FLOAT_EQ(MathUtils::RemapValue(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
    EXPECT_FLOAT_EQ(MathUtils::RemapValue(20.0f, 0.0f, 10.0f, 100.0f, 200.0f), 300.0f);  // not clamped
    // A reversed source range works too: (5 - 10) / (0 - 10) = 0.5.
    EXPECT_FLOAT_EQ(MathUtils::RemapValue(5.0f, 10.0f, 0.0f, 0.0f, 1.0f), 0.5f);
    // A source range of zero width has no fraction to compute, so the result is the target's first
    // bound.
    EXPECT_FLOAT_EQ(MathUtils::RemapValue(7.0f, 3.0f, 3.0f, 1.0f, 2.0f), 1.0f);
}

TEST(MathUtilsTest, RandomChance) {
    engine::Random::SetSeed(7);
    int hits50 = 0, hits1 = 0;
    for (int i = 0; i < 20000; ++i) {
        ASSERT_FALSE(MathUtils::RandomChance(0));
        ASSERT_FALSE(MathUtils::RandomChance(-20));
        ASSERT_TRUE(MathUtils::RandomChance(100));
        ASSERT_TRUE(MathUtils::RandomChance(150));
        hits50 += MathUtils::RandomChance(50) ? 1 : 0;
        hits1 += MathUtils::RandomChance(1) ? 1 : 0;
    }
    // (perc + 1) in 100: 51 % and 2 %.
    EXPECT_NEAR(hits50 / 20000.0, 0.51, 0.015);
    // This is the check that pins the + 1: a plain 1 in 100 would give 0.01, outside the 0.005
    // allowed around 0.02.
    EXPECT_NEAR(hits1 / 20000.0, 0.02, 0.005);
    engine::Random::Reset();
}

}  // namespace
