/*
 * Checks that MultiMap keeps several values per key, with both keys and values in the order they
 * were added.
 */
#include "core/util/MultiMap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MultiMapTest, AddAppendsPerKeyInKeyOrder) {
    MultiMap<std::string, int> map;
    map.Add("legs", 1);
    map.Add("head", 2);
    map.Add("legs", 3);
    EXPECT_EQ(map["legs"], (std::vector<int>{1, 3}));
    EXPECT_EQ(map["head"], (std::vector<int>{2}));
    // Order of first use, not sorted: sorting would put head first.
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"legs", "head"}));
}

TEST(MultiMapTest, ReadingAMissingKeyAddsIt) {
    MultiMap<int, int> map;
    EXPECT_TRUE(map[7].empty());
    EXPECT_EQ(map.Keys(), (std::vector<int>{7}));
    // The lookup returns the stored list itself, so this push is seen by the next read.
    map[7].push_back(1);
    EXPECT_EQ(map[7].size(), 1u);
    EXPECT_EQ(map.Keys().size(), 1u);
}

}  // namespace
