// The depth rule: five steps a unit from the back wall, halves to even, plus the offset.

#include <gtest/gtest.h>

#include "pets/scroll/SpriteDepth.h"

namespace {

TEST(SpriteDepthTest, HalvesRoundToEven) {
    struct Case {
        float backWall, z;
        int offset, order;
    };
    const Case cases[] = {
        {3.0f, 2.5f, 0, 10},    // 2.5 steps -> 2
        {9.0f, 7.5f, 0, 40},    // 7.5 steps -> 8
        {3.0f, 2.4f, 0, 15},    // 3.0 steps
        {0.0f, -2.5f, 0, 60},   // 12.5 steps -> 12
        {0.0f, 2.5f, 0, -60},   // -12.5 steps -> -12
        {0.0f, 0.5f, 0, -10},   // -2.5 steps -> -2
        {10.0f, 7.5f, 0, 60},   // 12.5 -> 12
        {10.0f, 7.5f, 3, 63},   // the offset adds after the steps
        {10.0f, 7.5f, -2, 58},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpriteDepth::Order(c.backWall, c.z, c.offset), c.order) << c.backWall << " " << c.z << " " << c.offset;
}

}  // namespace
