/*
 * Checks that Shuffle reaches all orders of a small list about equally often, and leaves empty and
 * one-element lists unchanged.
 */
#include "core/util/IListExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/platform/Random.h"

namespace {

TEST(IListExtensionsTest, ShuffleIsAPermutationWithEveryOrderReached) {
    engine::Random::SetSeed(99);
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        // Built anew each round, so every tally starts from the same order.
        std::vector<int> list{1, 2, 3};
        IListExtensions::Shuffle(list);
        ++orders[list];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), std::vector<int>{1, 2, 3}.begin()));
        // 6000 rounds over 6 orders give 1000 each; 150 is about five standard deviations.
        EXPECT_NEAR(count, 1000, 150);  // uniform
    }
    engine::Random::Reset();
}

TEST(IListExtensionsTest, ShortListsStayAsTheyAre) {
    std::vector<int> empty;
    IListExtensions::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{7};
    IListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
}

}  // namespace
