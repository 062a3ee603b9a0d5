/*
 * Pins down the value behaviour of IntVec2: arithmetic that wraps on overflow, the mapping from
 * Direction to unit steps, and equality that agrees with hashing.
 */
#include "core/util/IntVec2.h"

#include <gtest/gtest.h>

#include <climits>
#include <unordered_set>

namespace {

TEST(IntVec2Test, Arithmetic) {
    EXPECT_EQ(IntVec2(2, 3).Add(IntVec2(-1, 1)), IntVec2(1, 4));
    EXPECT_EQ(IntVec2(2, 3).Subtract(IntVec2(-1, 1)), IntVec2(3, 2));
    EXPECT_EQ(IntVec2(2, -3).Multiply(3), IntVec2(6, -9));
    EXPECT_EQ(IntVec2(2, 3).Opposite(), IntVec2(-2, -3));
    EXPECT_FLOAT_EQ(IntVec2(0, 0).Distance(IntVec2(3, 4)), 5.0f);
    EXPECT_EQ(IntVec2(3, -1).ToString(), "(3,-1)");

    IntVec2 v(5, -6);
    // Reverse changes the vector in place, whereas Opposite returns its result.
    v.Reverse();
    EXPECT_EQ(v, IntVec2(-5, 6));
}

TEST(IntVec2Test, OverflowWrapsAround) {
    EXPECT_EQ(IntVec2(INT_MAX, 0).Add(IntVec2(1, 0)).x, INT_MIN);
    // 0x40000000 * 4 is 2^32, whose low 32 bits are 0. In the same way, negating INT_MIN gives
    // INT_MIN again.
    EXPECT_EQ(IntVec2(0x40000000, 1).Multiply(4), IntVec2(0, 4));
    EXPECT_EQ(IntVec2(INT_MIN, 0).Opposite().x, INT_MIN);
}

TEST(IntVec2Test, DirectionsAndNeighbours) {
    EXPECT_EQ(IntVec2(Direction::up), IntVec2::up);
    EXPECT_EQ(IntVec2(Direction::down), IntVec2(0, -1));
    EXPECT_EQ(IntVec2(Direction::left), IntVec2(-1, 0));
    EXPECT_EQ(IntVec2(Direction::right), IntVec2::right);
    EXPECT_EQ(IntVec2(Direction::center), IntVec2::zero);
    // A value outside the named directions gives zero, just as center does.
    EXPECT_EQ(IntVec2(static_cast<Direction>(9)), IntVec2::zero);
    const auto adjacent = IntVec2::Adjacent();
    // The order matters here: the cell itself, then left, right, down, up.
    const IntVec2 expected[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(adjacent[i], expected[i]) << i;
}

TEST(IntVec2Test, EqualityAndHashing) {
    EXPECT_TRUE(IntVec2(1, 2).Equals(std::any(IntVec2(1, 2))));
    EXPECT_FALSE(IntVec2(1, 2).Equals(std::any(IntVec2(2, 1))));
    // An empty any, or one holding another type, compares unequal instead of throwing.
    EXPECT_FALSE(IntVec2(1, 2).Equals(std::any()));
    EXPECT_FALSE(IntVec2(1, 2).Equals(std::any(12)));
    EXPECT_NE(IntVec2(1, 2), IntVec2(2, 1));
    EXPECT_EQ(IntVec2(1, 2).GetHashCode(), IntVec2(1, 2).GetHashCode());
    // The repeated {1, 2} collapses, while the swapped {2, 1} stays a separate element.
    std::unordered_set<IntVec2> set{{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(set.size(), 2u);
}

}  // namespace
