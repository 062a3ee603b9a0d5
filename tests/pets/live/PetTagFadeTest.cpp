// The name tag's fade: opaque up to the middle of the screen, clear at 60 % of the way to the top.

#include <gtest/gtest.h>

#include <vector>

#include "pets/live/PetTagFade.h"

namespace {

struct TagFadeCase {
    float y;
    float alpha;
};

TEST(PetTagFadeTest, TheTagFadesBetweenTheMiddleAndSixtyPercentToTheTop) {
    // A 1536-pixel screen: the middle at 768, the top at 1536; clear from 768 + 0.6 x 768 = 1228.8.
    const std::vector<TagFadeCase> cases = {
        {0.0f, 1.0f}, {768.0f, 1.0f}, {998.4f, 0.5f}, {1228.8f, 0.0f}, {1536.0f, 0.0f}, {-500.0f, 1.0f}};
    for (const TagFadeCase& c : cases) EXPECT_NEAR(PetTagFade::AlphaAt(c.y, 768.0f, 1536.0f), c.alpha, 1e-4f) << c.y;
}

TEST(PetTagFadeTest, AScreenWithoutHeightLeavesTheTagOpaque) {
    EXPECT_FLOAT_EQ(PetTagFade::AlphaAt(10.0f, 0.0f, 0.0f), 1.0f);
}

}  // namespace
