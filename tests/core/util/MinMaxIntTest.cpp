/*
 * Checks that RandomValue can return both bounds and nothing outside them.
 */
#include "core/util/MinMaxInt.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/platform/Random.h"

namespace {

TEST(MinMaxIntTest, IntRangeIncludesBothBounds) {
    engine::Random::SetSeed(2024);
    std::set<int> seen;
    const MinMaxInt range(2, 4);
    for (int i = 0; i < 1000; ++i) seen.insert(range.RandomValue());
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));

    EXPECT_EQ(MinMaxInt(5, 5).RandomValue(), 5);
    std::set<int> top;
    // With INT_MAX as the upper bound, an exclusive limit of max + 1 would not fit in an int.
    for (int i = 0; i < 200; ++i) top.insert(MinMaxInt(INT_MAX - 1, INT_MAX).RandomValue());
    EXPECT_EQ(top, (std::set<int>{INT_MAX - 1, INT_MAX}));
    engine::Random::Reset();
}

}  // namespace
