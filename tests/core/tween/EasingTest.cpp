/*
 * Checks the easing curves against a table of expected values, then the behaviour the table cannot
 * show: numbering, lookup of invalid types, progress outside 0 to 1, exact end points and
 * overshoot. A curve takes a start, an end and a progress value, and most tests reach it through
 * EaseFunction, which maps an EaseType to its function. The last tests cover the helpers that ease
 * vectors and angles.
 */
#include "core/tween/Easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

struct CurveCase {
    EaseType type;
    const char* name;
    std::array<float, 5> expected;  // start 2, end 6, at the progress values below
};

// Both ends, the middle, and one point in each half, so that the two halves of an InOut curve are
// both sampled.
constexpr std::array<float, 5> kProgress = {0.0f, 0.25f, 0.5f, 0.8f, 1.0f};

const CurveCase kCurves[] = {
    {EaseType::Linear, "Linear", {2.000000f, 3.000000f, 4.000000f, 5.200000f, 6.000000f}},
    {EaseType::EaseInQuad, "EaseInQuad", {2.000000f, 2.250000f, 3.000000f, 4.560000f, 6.000000f}},
    {EaseType::EaseOutQuad, "EaseOutQuad", {2.000000f, 3.750000f, 5.000000f, 5.840000f, 6.000000f}},
    {EaseType::EaseInOutQuad, "EaseInOutQuad", {2.000000f, 2.500000f, 4.000000f, 5.680000f, 6.000000f}},
    {EaseType::EaseInCubic, "EaseInCubic", {2.000000f, 2.062500f, 2.500000f, 4.048000f, 6.000000f}},
    {EaseType::EaseOutCubic, "EaseOutCubic", {2.000000f, 4.312500f, 5.500000f, 5.968000f, 6.000000f}},
    {EaseType::EaseInOutCubic, "EaseInOutCubic", {2.000000f, 2.250000f, 4.000000f, 5.872000f, 6.000000f}},
    {EaseType::EaseInQuart, "EaseInQuart", {2.000000f, 2.015625f, 2.250000f, 3.638400f, 6.000000f}},
    {EaseType::EaseOutQuart, "EaseOutQuart", {2.000000f, 4.734375f, 5.750000f, 5.993600f, 6.000000f}},
    {EaseType::EaseInOutQuart, "EaseInOutQuart", {2.000000f, 2.125000f, 4.000000f, 5.948800f, 6.000000f}},
    {EaseType::EaseInQuint, "EaseInQuint", {2.000000f, 2.003906f, 2.125000f, 3.310720f, 6.000000f}},
    {EaseType::EaseOutQuint, "EaseOutQuint", {2.000000f, 5.050781f, 5.875000f, 5.998720f, 6.000000f}},
    {EaseType::EaseInOutQuint, "EaseInOutQuint", {2.000000f, 2.062500f, 4.000000f, 5.979520f, 6.000000f}},
    {EaseType::EaseInSine, "EaseInSine", {2.000000f, 2.304482f, 3.171573f, 4.763932f, 6.000000f}},
    {EaseType::EaseOutSine, "EaseOutSine", {2.000000f, 3.530734f, 4.828427f, 5.804226f, 6.000000f}},
    {EaseType::EaseInOutSine, "EaseInOutSine", {2.000000f, 2.585786f, 4.000000f, 5.618034f, 6.000000f}},
    // No special case at the ends: about 0.001 of the range off.
    {EaseType::EaseInExpo, "EaseInExpo", {2.003906f, 2.022097f, 2.125000f, 3.000000f, 6.000000f}},
    {EaseType::EaseOutExpo, "EaseOutExpo", {2.000000f, 5.292893f, 5.875000f, 5.984375f, 5.996094f}},
    {EaseType::EaseInOutExpo, "EaseInOutExpo", {2.001953f, 2.062500f, 4.000000f, 5.968750f, 5.998047f}},
    {EaseType::EaseInCirc, "EaseInCirc", {2.000000f, 2.127017f, 2.535898f, 3.600000f, 6.000000f}},
    {EaseType::EaseOutCirc, "EaseOutCirc", {2.000000f, 4.645751f, 5.464102f, 5.919184f, 6.000000f}},
    {EaseType::EaseInOutCirc, "EaseInOutCirc", {2.000000f, 2.267949f, 4.000000f, 5.833030f, 6.000000f}},
    {EaseType::EaseInBounce, "EaseInBounce", {2.000000f, 2.109375f, 2.937500f, 4.790000f, 6.000000f}},
    {EaseType::EaseOutBounce, "EaseOutBounce", {2.000000f, 3.890625f, 5.062500f, 5.760000f, 6.000000f}},
    {EaseType::EaseInOutBounce, "EaseInOutBounce", {2.000000f, 2.468750f, 4.000000f, 5.545000f, 6.000000f}},
    {EaseType::EaseInBack, "EaseInBack", {2.000000f, 1.743454f, 1.649210f, 3.176791f, 6.000000f}},
    {EaseType::EaseOutBack, "EaseOutBack", {2.000000f, 5.269639f, 6.350790f, 6.185802f, 6.000000f}},
    {EaseType::EaseInOutBack, "EaseInOutBack", {2.000000f, 1.601273f, 4.000000f, 6.370223f, 6.000000f}},
    // Period 0.3 and shift 0.075 in both halves of the InOut curve.
    {EaseType::EaseInElastic, "EaseInElastic", {2.000000f, 1.977903f, 1.937500f, 1.500000f, 6.000000f}},
    {EaseType::EaseOutElastic, "EaseOutElastic", {2.000000f, 5.646447f, 6.062500f, 6.007812f, 6.000000f}},
    {EaseType::EaseInOutElastic, "EaseInOutElastic", {2.000000f, 1.968750f, 4.000000f, 5.968750f, 6.000000f}},
};

TEST(EasingTest, EveryCurveAtChosenPoints) {
    // One row for each type from 0 to 30; a curve added to the enum needs a row here and a new
    // count.
    ASSERT_EQ(std::size(kCurves), 31u);
    for (const CurveCase& curve : kCurves) {
        const Easing::Function f = Easing::EaseFunction(curve.type);
        ASSERT_TRUE(f) << curve.name;
        for (size_t i = 0; i < kProgress.size(); ++i) {
            // The tolerance covers the six-decimal rounding of the table and the error of float
            // arithmetic.
            EXPECT_NEAR(f(2.0f, 6.0f, kProgress[i]), curve.expected[i], 2e-5f)
                << curve.name << " at " << kProgress[i];
        }
    }
}

// Linear is 0, and each family then takes three numbers in the order In, Out, InOut. Sine is the
// fifth family and starts at 1 + 4 * 3 = 13. A member inserted in the middle would shift the later
// numbers and fail here.
TEST(EasingTest, NumberingFollowsFamilies) {
    EXPECT_EQ(static_cast<int>(EaseType::EaseInQuad), 1);
    EXPECT_EQ(static_cast<int>(EaseType::EaseInOutQuad), 3);
    EXPECT_EQ(static_cast<int>(EaseType::EaseInSine), 13);
    EXPECT_EQ(static_cast<int>(EaseType::EaseInBounce), 22);
    EXPECT_EQ(static_cast<int>(EaseType::EaseInBack), 25);
    EXPECT_EQ(static_cast<int>(EaseType::EaseInOutElastic), 30);
}

TEST(EasingTest, EaseFunctionOutsideTheMembersIsEmpty) {
    // 31 and -1 lie just outside the valid range on either side. The lookup returns an empty
    // function and no default curve, so callers must test the result before calling it.
    EXPECT_FALSE(Easing::EaseFunction(static_cast<EaseType>(31)));
    EXPECT_FALSE(Easing::EaseFunction(static_cast<EaseType>(-1)));
}

TEST(EasingTest, OnlyLinearAndSpringClampProgress) {
    EXPECT_FLOAT_EQ(Easing::Linear(2.0f, 6.0f, 1.5f), 6.0f);
    EXPECT_FLOAT_EQ(Easing::Linear(2.0f, 6.0f, -0.5f), 2.0f);
    EXPECT_FLOAT_EQ(Easing::Spring(2.0f, 6.0f, 1.5f), 6.0f);
    EXPECT_FLOAT_EQ(Easing::Spring(2.0f, 6.0f, -1.0f), 2.0f);
    // Progress 1.5 is squared to 2.25, giving 2 + 2.25 * 4 = 11, well past the end value 6.
    EXPECT_FLOAT_EQ(Easing::EaseInQuad(2.0f, 6.0f, 1.5f), 2.0f + 2.25f * 4.0f);
}

TEST(EasingTest, ElasticEndsAreExact) {
    for (EaseType type : {EaseType::EaseInElastic, EaseType::EaseOutElastic, EaseType::EaseInOutElastic}) {
        const Easing::Function f = Easing::EaseFunction(type);
        // Compared for exact equality on purpose. Neither -3.7 nor 11.3 has an exact float form,
        // so adding the range to the start could miss the end by a rounding error.
        EXPECT_EQ(f(-3.7f, 11.3f, 0.0f), -3.7f);
        EXPECT_EQ(f(-3.7f, 11.3f, 1.0f), 11.3f);
    }
}

// The lowest and highest value a curve reaches over progress 0..1, for start 0 and end 1.
std::pair<float, float> Extent(float (*curve)(float, float, float)) {
    // Seeds far outside the values of a curve, so the first sample replaces both.
    float low = 1e9f, high = -1e9f;
    // 1001 samples in steps of 0.001, with both ends included.
    for (int i = 0; i <= 1000; ++i) {
        const float v = curve(0.0f, 1.0f, static_cast<float>(i) / 1000.0f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    return {low, high};
}

TEST(EasingTest, BackAndSpringOvershoot) {
    // EaseInBack first dips about a tenth of the range below the start, and EaseOutBack rises as
    // far above the end. The InOut curve does both, so its two extremes are checked.
    EXPECT_NEAR(Extent(&Easing::EaseInBack).first, -0.1f, 0.002f);
    EXPECT_NEAR(Extent(&Easing::EaseOutBack).second, 1.1f, 0.002f);
    const auto inOut = Extent(&Easing::EaseInOutBack);
    EXPECT_LT(inOut.first, -0.09f);
    EXPECT_GT(inOut.second, 1.09f);

    const auto spring = Extent(&Easing::Spring);
    EXPECT_GT(spring.second, 1.05f);
    // Spring overshoots on the upper side alone: it passes the end value but does not fall below
    // the start.
    EXPECT_GE(spring.first, 0.0f);
    EXPECT_NEAR(Easing::Spring(0.0f, 1.0f, 1.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(Easing::Spring(0.0f, 1.0f, 0.0f), 0.0f, 1e-6f);
}

TEST(EasingTest, EaseVectorEasesEachComponent) {
    const engine::Vector3 v = Easing::EaseVector(Easing::EaseFunction(EaseType::EaseInQuad), engine::Vector3(0, 10, -4),
                                                 engine::Vector3(4, 2, 4), 0.5f);
    // At 0.5 the quadratic share is 0.25: x is 0 + 0.25 * 4 = 1, y is 10 - 0.25 * 8 = 8, and z is
    // -4 + 0.25 * 8 = -2.
    EXPECT_FLOAT_EQ(v.x, 1.0f);
    EXPECT_FLOAT_EQ(v.y, 8.0f);
    EXPECT_FLOAT_EQ(v.z, -2.0f);
}

TEST(EasingTest, ClerpGoesTheShortWayRound) {
    // From 350 to 10 the short way is +20 degrees, so halfway is 360, which is not wrapped back to
    // 0. The opposite direction goes -20 and gives 0. Between 10 and 100 the direct way is already
    // the shorter one, which gives the plain average.
    EXPECT_FLOAT_EQ(Easing::Clerp(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Easing::Clerp(10.0f, 350.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Easing::Clerp(10.0f, 100.0f, 0.5f), 55.0f);
}

}  // namespace
