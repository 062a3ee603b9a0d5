/*
 * Checks the float range MinMax, both its random draws and its clamping, and that the slider
 * attributes store their constructor arguments. The draw tests share a fixture that seeds the
 * global generator before each test and resets it afterwards, so the sampled extremes are
 * repeatable.
 */
#include "core/util/MinMax.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/util/MinMaxAttribute.h"
#include "core/util/MinMaxIntSliderAttribute.h"
#include "core/util/MinMaxSliderAttribute.h"
#include "engine/platform/Random.h"

namespace {

class MinMaxDrawTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::SetSeed(2024); }
    void TearDown() override { engine::Random::Reset(); }
};

TEST_F(MinMaxDrawTest, FloatRangeStaysWithinBounds) {
    // Reversed bounds (min -1, max -4) draw between them too.
    for (const MinMax range : {MinMax(1.0f, 2.0f), MinMax(-4.0f, -1.0f), MinMax(-1.0f, -4.0f)}) {
        // Both start beyond any possible draw, so the first draw replaces them.
        float low = 1e9f, high = -1e9f;
        for (int i = 0; i < 5000; ++i) {
            const float v = range.RandomValue();
            low = std::min(low, v);
            high = std::max(high, v);
        }
        // Sorted here because the third range has Min above Max.
        const float lo = std::min(range.Min(), range.Max()), hi = std::max(range.Min(), range.Max());
        EXPECT_GE(low, lo);
        EXPECT_LE(high, hi);
        // Even over the widest range, 3 units, 5000 draws put about 17 in the lowest 0.01, so a
        // miss is very unlikely.
        EXPECT_LT(low, lo + 0.01f);  // the draws cover the range
        EXPECT_GT(high, hi - 0.01f);
    }
    EXPECT_EQ(MinMax(3.0f, 3.0f).RandomValue(), 3.0f);
}

TEST(MinMaxTest, Clamp) {
    const MinMax range(1.0f, 2.0f);
    EXPECT_EQ(range.Clamp(0.5f), 1.0f);
    EXPECT_EQ(range.Clamp(1.5f), 1.5f);
    EXPECT_EQ(range.Clamp(9.0f), 2.0f);
}

// Editor-only attributes keep what they were built with.
TEST(MinMaxTest, EditorAttributesKeepTheirLimits) {
    const MinMaxAttribute range(-2, 5, true, false);
    EXPECT_EQ(range.MinLimit, -2.0f);
    EXPECT_EQ(range.MaxLimit, 5.0f);
    EXPECT_TRUE(range.ShowEditRange);
    EXPECT_FALSE(range.RoundToInt);
    // Not passed to the constructor above, so this is its default.
    EXPECT_FALSE(range.ShowDebugValues);
    EXPECT_EQ(MinMaxSliderAttribute(0.5f, 2.0f).Max, 2.0f);
    EXPECT_EQ(MinMaxIntSliderAttribute(-1, 3).Min, -1);
}

}  // namespace
