/*
 * Checks the brightening of a colour and the comparison of two colours against small tables of
 * cases. The first test relies on the comparison that the second one pins down.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Color.h"
#include "painting/inventory/ColorUtils.h"

namespace {

using engine::Color;

TEST(ColorUtilsTest, ShiftColorBrightensBlackOnlyWhenBrightening) {
    struct Case {
        Color in;
        float amount;
        Color out;
    };
    // With 2 a zero channel comes out as 0.2, while 0.5 doubles to 1.0 and alpha stays; with 1 or
    // 0.5 zero stays zero.
    for (const Case& c : {Case{Color(0, 0, 0, 0.5f), 2.0f, Color(0.2f, 0.2f, 0.2f, 0.5f)},
                          Case{Color(0, 0, 0, 1), 0.5f, Color(0, 0, 0, 1)},
                          Case{Color(0.5f, 0, 0.8f, 1), 2.0f, Color(1.0f, 0.2f, 1.6f, 1)},  // no clamping
                          Case{Color(0.4f, 0.2f, 0, 1), 1.0f, Color(0.4f, 0.2f, 0, 1)}}) {
        SCOPED_TRACE(c.amount);
        EXPECT_TRUE(ColorUtils::CompareColors(ColorUtils::ShiftColor(c.in, c.amount), c.out, true));
    }
}

TEST(ColorUtilsTest, CompareColorsIsRelativeAndHasAFloorNearZero) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    struct Case {
        float a, b;
        bool equal;
    };
    // At 1 a gap of 5e-7 still passes, but from zero 1e-7 fails: there the limit lies between 7
    // and 8 of the smallest float steps.
    for (const Case& c : {Case{0.0f, 0.0f, true}, Case{0.0f, 7 * tiny, true}, Case{0.0f, 8 * tiny, false},
                          Case{0.0f, 1e-7f, false}, Case{1.0f, 1.0f + 5e-7f, true}, Case{1.0f, 1.00001f, false}}) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        EXPECT_EQ(ColorUtils::CompareColors(Color(c.a, 0, 0, 1), Color(c.b, 0, 0, 1), false), c.equal);
    }
    // Alpha counts only when asked.
    EXPECT_TRUE(ColorUtils::CompareColors(Color(1, 1, 1, 0), Color(1, 1, 1, 1), false));
    EXPECT_FALSE(ColorUtils::CompareColors(Color(1, 1, 1, 0), Color(1, 1, 1, 1), true));
}

}  // namespace
