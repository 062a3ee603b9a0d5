/*
 * Checks the engine's random numbers: a fixed sequence for a given seed, the bounds of integer and
 * float ranges, and an even spread. The generator is one shared state behind static calls, and
 * each draw moves it on. The fixture resets it around every test, so the statistical checks see
 * the same draws on each run and do not fail by chance.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

using engine::Random;

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::Reset(); }
    void TearDown() override { Random::Reset(); }
};

std::vector<uint32_t> Draw(int n) {
    std::vector<uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::NextUInt());
    return out;
}

// The sequence is part of the engine's contract: saved scenarios replay the same on every machine.
TEST_F(RandomTest, TheDefaultSeedGivesAFixedSequence) {
    EXPECT_EQ(Random::Seed(), 12345u);
    const std::vector<uint32_t> expected = {1411482639u, 3165192603u, 3360792183u, 2433038347u, 628889468u};
    EXPECT_EQ(Draw(5), expected);
    Random::SetSeed(99);
    // Reset must return to the default seed, not to the start of seed 99.
    Random::Reset();
    EXPECT_EQ(Draw(5), expected);
}

TEST_F(RandomTest, ASeedRepeatsItsSequence) {
    Random::SetSeed(7);
    auto first = Draw(100);
    Random::SetSeed(8);
    auto other = Draw(100);
    Random::SetSeed(7);
    EXPECT_EQ(Draw(100), first);
    EXPECT_NE(other, first);
}

TEST_F(RandomTest, IntegerRangesExcludeTheUpperBound) {
    struct Case {
        int min, max, lo, hi;  // expected results lie in lo..hi
    };
    // Equal bounds give that value, as 5 for 5..5. Swapped bounds are put in order first, so 3..0
    // gives 0 to 2. INT_MIN..INT_MAX has a width that overflows an int.
    const Case cases[] = {
        {0, 3, 0, 2}, {-2, -1, -2, -2}, {5, 5, 5, 5}, {3, 0, 0, 2}, {-1000, 1000, -1000, 999},
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1}, {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1},
    };
    for (const auto& c : cases) {
        int seenLo = INT_MAX, seenHi = INT_MIN;
        for (int i = 0; i < 20000; ++i) {
            int v = Random::Range(c.min, c.max);
            seenLo = std::min(seenLo, v);
            seenHi = std::max(seenHi, v);
        }
        EXPECT_GE(seenLo, c.lo) << c.min << ".." << c.max;
        EXPECT_LE(seenHi, c.hi) << c.min << ".." << c.max;
        // The difference is taken in 64 bits because INT_MAX - 1 less INT_MIN overflows an int.
        // Wide ranges are left out, as 20000 draws need not hit their ends.
        if (int64_t{c.hi} - c.lo < 100) {  // small ranges: every value turns up
            EXPECT_EQ(seenLo, c.lo) << c.min << ".." << c.max;
            EXPECT_EQ(seenHi, c.hi) << c.min << ".." << c.max;
        }
    }
}

TEST_F(RandomTest, IntegerDrawsAreEven) {
    int counts[10] = {};
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) ++counts[Random::Range(0, 10)];
    // Each digit is expected 10000 times, give or take 1000.
    for (int c : counts) EXPECT_NEAR(c, draws / 10, draws / 100);
}

TEST_F(RandomTest, FloatRangesIncludeBothBounds) {
    struct Case {
        float min, max;
    };
    // Swapped and equal bounds are allowed here too. In 1e-7..1e7 the bounds differ so much in
    // size that rounding matters.
    const Case cases[] = {{0.0f, 1.0f}, {0.1f, 0.7f}, {-45.0f, 45.0f}, {2.0f, -3.0f}, {1.5f, 1.5f}, {1e-7f, 1e7f}};
    for (const auto& c : cases) {
        float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        for (int i = 0; i < 20000; ++i) {
            float v = Random::Range(c.min, c.max);
            // Written as a positive test so that NaN fails it as well.
            ASSERT_TRUE(v >= lo && v <= hi) << v << " outside " << c.min << ".." << c.max;
        }
    }
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Value();
        ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << v;
        sum += v;
    }
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
}

TEST_F(RandomTest, PointsInsideTheUnitCircle) {
    bool negativeX = false, positiveY = false;
    for (int i = 0; i < 5000; ++i) {
        engine::Vector2 p = Random::InsideUnitCircle();
        // The radius check alone would pass if every point were the centre, so the two flags also
        // ask for points well off it.
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
        negativeX |= p.x < -0.5f;
        positiveY |= p.y > 0.5f;
    }
    EXPECT_TRUE(negativeX && positiveY);
}

}  // namespace
