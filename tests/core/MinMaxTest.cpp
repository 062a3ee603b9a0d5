/*
 * Checks that random draws stay inside a range and come close to both ends, and that Clamp moves
 * outside values to the nearer bound. The draw test runs on a fixed seed, so its numbers repeat
 * from run to run.
 */
#include "core/MinMax.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Random.h"

namespace {

class MinMaxDrawTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::SetSeed(2024); }
    void TearDown() override { engine::Random::Reset(); }
};

TEST_F(MinMaxDrawTest, FloatRangeStaysWithinBounds) {
    for (const MinMax range : {MinMax(1.0f, 2.0f), MinMax(-4.0f, -1.0f)}) {
        float low = 1e9f, high = -1e9f;
        // If draws are even, 5000 of them miss a 0.01 band in a range 3 wide with a chance of
        // about 6 in 100 million.
        for (int i = 0; i < 5000; ++i) {
            const float v = range.RandomValue();
            low = std::min(low, v);
            high = std::max(high, v);
        }
        const float lo = std::min(range.Min(), range.Max()), hi = std::max(range.Min(), range.Max());
        EXPECT_GE(low, lo);
        EXPECT_LE(high, hi);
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

}  // namespace
