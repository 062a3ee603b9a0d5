/*
 * Checks the scalar float helpers, mostly with tables of inputs and expected results that lean
 * towards the edges: ties, equal ends, zero lengths, wrapped angles and the top of the int range.
 * Exact comparison is used where a result must be hit precisely, such as a clamped end, and a
 * tolerance where rounding is expected. SmoothDamp is the one helper here that carries state: it
 * updates the caller's velocity, which has to be passed back in on the next step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

using engine::Mathf;

TEST(MathfTest, ApproximatelyEdgeCases) {
    struct Case {
        float a, b;
        bool expected;
    };
    const float tiny = std::numeric_limits<float>::denorm_min();
    // The tolerance is about a millionth of the larger value. At 1e6 that is about 1, so a gap of
    // 0.5 passes and one of 2 doesn't.
    const Case cases[] = {
        {0.0f, 0.0f, true},
        {0.0f, -0.0f, true},
        {1.0f, 1.0f + 5e-7f, true},     // well inside a millionth
        {1.0f, 1.00001f, false},        // ten millionths apart
        {1e6f, 1e6f + 0.5f, true},      // tolerance scales with magnitude
        {1e6f, 1e6f + 2.0f, false},
        {0.0f, 7.0f * tiny, true},      // near zero only a few Epsilons count
        {0.0f, 1e-30f, false},
        {-1.0f, 1.0f, false},
        {Mathf::Infinity, Mathf::Infinity, false},  // inf - inf is NaN
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << "symmetric: " << c.a << " vs " << c.b;
    }
}

TEST(MathfTest, RoundingIsBankersAndIntConversionsFollow) {
    struct Case {
        float in, round;
        int floorI, ceilI;
    };
    // Ties go to the even neighbour: 1.5 and 2.5 both round to 2, and -2.5 to -2. Floor and ceil
    // go by direction, not by size, so -1.5 gives -2 and -1.
    const Case cases[] = {
        {0.5f, 0.0f, 0, 1},   {1.5f, 2.0f, 1, 2},   {2.5f, 2.0f, 2, 3},  {-0.5f, -0.0f, -1, 0},
        {-1.5f, -2.0f, -2, -1}, {-2.5f, -2.0f, -3, -2}, {2.4f, 2.0f, 2, 3}, {2.6f, 3.0f, 2, 3},
        {-3.0f, -3.0f, -3, -3},
    };
    for (const Case& c : cases) {
        // -0.0f equals 0.0f in this comparison, so the row for -0.5 doesn't check the sign of the
        // zero.
        EXPECT_EQ(Mathf::Round(c.in), c.round) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.round)) << c.in;
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floorI) << c.in;
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceilI) << c.in;
    }
}

TEST(MathfTest, InterpolationClampsAndHandlesEqualEnds) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, 1.5f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    // Reversed ends work too: (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.5f), 0.75f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // Equal ends would mean 0 / 0, so the result is fixed at 0.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    // Zero counts as positive, so Sign never gives 0 here.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(MathfTest, MoveTowardsNeverPassesTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    // The step is a distance without direction, and the target decides which way it goes.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    // Angles take the short way round through 360.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The gap through 360 is 20, so a step of 30 stops at the target and returns 10, not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(MathfTest, RepeatPingPongAndAngles) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // For t = 4 and length 3, Repeat gives 4 - 3 = 1, while PingPong has turned back at 3 and
    // gives 3 - 1 = 2. Negative t wraps upwards, so Repeat takes -1 to 2 and not to -1 as fmod
    // would.
    const Case cases[] = {
        {0.0f, 3.0f, 0.0f, 0.0f}, {4.0f, 3.0f, 1.0f, 2.0f}, {-1.0f, 3.0f, 2.0f, 1.0f},
        {7.5f, 3.0f, 1.5f, 1.5f}, {6.0f, 3.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t;
    }
    // A zero length gives a defined 0 rather than NaN.
    EXPECT_EQ(Mathf::Repeat(5.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::PingPong(5.0f, 0.0f), 0.0f);

    // The raw difference of 340 is brought to the short way round, 340 - 360 = -20. An exact half
    // turn stays at +180, and 1170 loses three full turns to leave 90.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 1080.0f + 90.0f), 90.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f);  // t clamped, result not wrapped
}

TEST(MathfTest, SmoothDampReachesTargetWithoutOvershoot) {
    struct Case {
        float from, to, smoothTime, dt, velocity;
    };
    const Case cases[] = {
        {0.0f, 10.0f, 0.3f, 1.0f / 60.0f, 0.0f},
        {10.0f, -5.0f, 0.1f, 1.0f / 30.0f, 0.0f},
        {0.0f, 1.0f, 0.0f, 0.02f, 0.0f},    // smoothTime clamped to a tiny positive value
        {0.0f, 1.0f, 0.5f, 2.0f, 0.0f},     // one huge step
        {0.0f, 1.0f, 0.3f, 0.1f, 100.0f},   // rushing at the target
        {5.0f, 0.0f, 0.3f, 0.05f, -80.0f},
    };
    for (const Case& c : cases) {
        float value = c.from, velocity = c.velocity;
        // Multiplying by dir lets one check serve both directions. Going from 10 to -5, a value of
        // -6 gives (-6 + 5) * -1 = 1, which is above 0 and counts as overshoot.
        const float dir = c.to > c.from ? 1.0f : -1.0f;
        // Even the slowest row, the first, covers about 33 s, more than a hundred times its
        // smoothing time, so what is left of the gap is far below the tolerance.
        for (int i = 0; i < 2000; ++i) {
            // The same velocity variable goes into every step. A fresh one each time would lose
            // the speed built up so far.
            value = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, c.dt);
            ASSERT_LE((value - c.to) * dir, 0.0f) << "overshoot at step " << i;
            ASSERT_FALSE(std::isnan(velocity));
        }
        EXPECT_NEAR(value, c.to, 1e-4f);
    }
}

TEST(MathfTest, SmoothDampRespectsMaxSpeedAndZeroDeltaTime) {
    float velocity = 0.0f;
    float value = 0.0f;
    for (int i = 0; i < 10; ++i) {
        // With six arguments the maximum speed comes before the time step; in the five-argument
        // calls the fifth is the time step itself. A limit of 2 over 0.1 s allows 0.2 per step,
        // plus a little slack for rounding.
        float next = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 2.0f, 0.1f);
        EXPECT_LE(next - value, 2.0f * 0.1f + 1e-4f) << "step " << i;
        value = next;
    }
    // No time passing moves nothing and keeps the velocity finite, even at the target.
    float v = 3.0f;
    EXPECT_EQ(Mathf::SmoothDamp(4.0f, 9.0f, v, 0.2f, 0.0f), 4.0f);
    float atRest = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(9.0f, 9.0f, atRest, 0.2f, 0.0f), 9.0f);
    // NaN never equals 0, so this also catches a velocity worked out by dividing by the zero time
    // step.
    EXPECT_EQ(atRest, 0.0f);
    // Sitting on the target with speed left stays there instead of shooting past.
    for (float speed : {5.0f, -5.0f}) {
        float vel = speed;
        EXPECT_EQ(Mathf::SmoothDamp(2.0f, 2.0f, vel, 0.3f, 0.1f), 2.0f) << speed;
        EXPECT_EQ(vel, 0.0f) << speed;
    }
}

TEST(MathfTest, PowersOfTwo) {
    struct Case {
        int value;
        bool isPow;
        int next, closest;
    };
    // Zero and negatives aren't powers and give 1 for both results; a bare v & (v - 1) test would
    // accept 0. Ties go up, so 6 is closest to 8, while 5 is nearer to 4. Above 1 << 30 both
    // results stay at 1 << 30, because the next power doesn't fit in an int.
    const Case cases[] = {
        {-8, false, 1, 1}, {0, false, 1, 1},   {1, true, 1, 1},     {2, true, 2, 2},     {3, false, 4, 4},
        {5, false, 8, 4},  {6, false, 8, 8},   {1023, false, 1024, 1024}, {1024, true, 1024, 1024},
        {1025, false, 2048, 1024}, {(1 << 30) + 1, false, 1 << 30, 1 << 30},
        {std::numeric_limits<int>::max(), false, 1 << 30, 1 << 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPow) << c.value;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
    }
}
