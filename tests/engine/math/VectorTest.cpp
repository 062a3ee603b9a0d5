/*
 * Checks the two-, three- and four-component vectors: conversions, indexing, arithmetic, and the
 * geometric and smoothing functions. Vector operator== is approximate, so EXPECT_EQ on whole
 * vectors accepts tiny differences, while EXPECT_EQ on a single component is exact. Near is used
 * where a looser bound is needed. Zero-length input gets its own checks, because normalizing,
 * projecting or measuring an angle would otherwise divide by zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tol = 1e-5f) {
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.ToString() << " != " << b.ToString();
}

}  // namespace

TEST(VectorTest, EqualityIsApproximateAtUnityThreshold) {
    // Squared distance below 1e-10 counts as equal.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1.000009f, 2, 3));
    // The difference of 2e-5 squares to 4e-10, above the limit.
    EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1.00002f, 2, 3));
    // The squares add up over the components: 2 * (5e-6)^2 = 5e-11 is still below the limit, while
    // 2 * (1e-5)^2 = 2e-10 in the next line is above it.
    EXPECT_TRUE(Vector2(0, 0) == Vector2(5e-6f, 5e-6f));
    EXPECT_TRUE(Vector2(0, 0) != Vector2(1e-5f, 1e-5f));
    EXPECT_TRUE(Vector4(1, 1, 1, 1) == Vector4(1, 1, 1, 1.000005f));
    EXPECT_TRUE(Vector4(1, 1, 1, 1) != Vector4(1, 1, 1, 1.0001f));
}

TEST(VectorTest, ConversionsKeepAndDropComponents) {
    Vector3 v3 = Vector2(1, 2);
    EXPECT_EQ(v3.z, 0.0f);
    Vector2 v2 = Vector3(4, 5, 6);
    EXPECT_EQ(v2.x, 4.0f);
    EXPECT_EQ(v2.y, 5.0f);
    // With w at 0, a converted vector acts as a direction in a matrix product: translation doesn't
    // move it.
    Vector4 v4 = Vector3(1, 2, 3);
    EXPECT_EQ(v4.w, 0.0f);
    Vector3 back = Vector4(7, 8, 9, 10);
    EXPECT_EQ(back.z, 9.0f);
    Vector2 flat = Vector4(7, 8, 9, 10);
    EXPECT_EQ(flat.y, 8.0f);
}

TEST(VectorTest, IndexingReadsWritesAndRejectsOutOfRange) {
    Vector3 v(1, 2, 3);
    v[2] = 9;
    EXPECT_EQ(v[0], 1.0f);
    EXPECT_EQ(v.z, 9.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(v[-1], std::out_of_range);
    // A const object can only use the const form of the index operator, so that form is checked as
    // well.
    const Vector2 c(1, 2);
    EXPECT_EQ(c[1], 2.0f);
    EXPECT_THROW(c[2], std::out_of_range);
    Vector4 w(1, 2, 3, 4);
    EXPECT_EQ(w[3], 4.0f);
    EXPECT_THROW(w[4], std::out_of_range);
}

TEST(VectorTest, ArithmeticAndComponentWiseVector2) {
    Vector2 a(2, 3), b(4, 6);
    EXPECT_EQ(a * b, Vector2(8, 18));
    EXPECT_EQ(b / a, Vector2(2, 2));
    Vector3 v(1, 2, 3);
    // The steps give (2, 3, 4), then (4, 6, 8), then (4, 6, 0) and finally (2, 3, 0).
    v += Vector3(1, 1, 1);
    v *= 2.0f;
    v -= Vector3(0, 0, 8);
    v /= 2.0f;
    EXPECT_EQ(v, Vector3(2, 3, 0));
    EXPECT_EQ(-v, Vector3(-2, -3, 0));
    EXPECT_EQ(0.5f * Vector4(2, 4, 6, 8), Vector4(1, 2, 3, 4));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 2, -1)), Vector3(2, 4, -3));
}

TEST(VectorTest, NormalizationLeavesTinyVectorsAtZero) {
    EXPECT_TRUE(Near(Vector3(3, 0, 4).Normalized(), Vector3(0.6f, 0, 0.8f)));
    // A length of 1e-6 is under the cutoff, so the result is zero and not a unit vector scaled up
    // from rounding noise.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector2(1e-6f, 0).Normalized(), Vector2::Zero());
    EXPECT_EQ(Vector4(0, 0, 0, 1e-6f).Normalized(), Vector4::Zero());
    Vector2 n(0, -5);
    n.Normalize();
    EXPECT_EQ(n, Vector2::Down());
    EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).Magnitude(), 2.0f);
}

TEST(VectorTest, CrossIsLeftHandedUnityConvention) {
    // The three checks cover the cyclic order right, up, forward. Swapping the operands of a cross
    // product would negate the result.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
}

TEST(VectorTest, AnglesSignedAndUnsigned) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Forward()), 90.0f);
    EXPECT_NEAR(Vector3::Angle(Vector3(1, 0, 0), Vector3(-1, 0, 0)), 180.0f, 1e-4f);
    // A zero vector has no direction; the angle is defined as 0 and must not be NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
    // Seen from above (+y), turning from +z to +x is clockwise in a left-handed frame: positive about +y.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Right(), Vector3::Forward(), Vector3::Up()), -90.0f);
    // In two dimensions the turn from +x to +y is the positive one.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f);
    EXPECT_NEAR(Vector2::Angle(Vector2(1, 1), Vector2(1, 0)), 45.0f, 1e-4f);
}

TEST(VectorTest, ProjectionReflectionAndClamping) {
    Vector3 v(3, 4, 5);
    // The direction has length 2, which must cancel out: dot(v, n) / dot(n, n) = 8 / 4 = 2, and 2
    // * (0, 2, 0) = (0, 4, 0).
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3(0, 2, 0)), Vector3(0, 4, 0)));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3(0, 2, 0)), Vector3(3, 0, 5)));
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    // A zero normal defines no plane, so nothing is removed and v comes back.
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::Zero()), v);
    EXPECT_EQ(Vector4::Project(Vector4(1, 2, 3, 4), Vector4(0, 0, 0, 2)), Vector4(0, 0, 0, 4));
    // v - 2 * dot(v, n) * n with a dot product of -1 turns y from -1 to 1.
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::Up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::Up()), Vector2(1, 1));
    EXPECT_EQ(Vector2::Perpendicular(Vector2(1, 2)), Vector2(-2, 1));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0, 10, 0), 2.5f), Vector3(0, 2.5f, 0)));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 1, 0), 2.5f), Vector3(0, 1, 0));
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(4, 5, 6));
}

TEST(VectorTest, LerpAndMoveTowards) {
    EXPECT_EQ(Vector3::Lerp(Vector3::Zero(), Vector3(10, 0, 0), 2.0f), Vector3(10, 0, 0));
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::Zero(), Vector3(10, 0, 0), 2.0f), Vector3(20, 0, 0));
    EXPECT_EQ(Vector2::Lerp(Vector2::Zero(), Vector2(0, 4), 0.25f), Vector2(0, 1));
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::Zero(), Vector3(0, 0, 10), 3.0f), Vector3(0, 0, 3)));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(0, 0, 10), 30.0f), Vector3(0, 0, 10));
    // Already at the target with a step of 0: the zero distance must not be divided by.
    EXPECT_EQ(Vector2::MoveTowards(Vector2(1, 1), Vector2(1, 1), 0.0f), Vector2(1, 1));
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
}

TEST(VectorTest, SmoothDampConvergesWithoutOvershoot) {
    const Vector3 target(3, -4, 12);
    struct Case {
        float rush, dt;  // initial velocity as a multiple of the way to go
    };
    for (const Case& c : {Case{0.0f, 1.0f / 60.0f}, Case{20.0f, 1.0f / 60.0f}, Case{37.0f, 1.0f / 30.0f}}) {
        // SmoothDamp updates the velocity it is given, so the same variable has to be carried from
        // step to step.
        Vector3 pos = Vector3::Zero(), vel = target * c.rush;
        for (int i = 0; i < 600; ++i) {
            pos = Vector3::SmoothDamp(pos, target, vel, 0.25f, c.dt);
            // The start is the origin, so this dot product turns positive once pos is beyond the
            // target along the way. The target has length 13, so 1e-4 allows about 8e-6 of
            // rounding. ASSERT ends the test at the first bad step.
            ASSERT_LE(Vector3::Dot(pos - target, target), 1e-4f) << "passed the target at step " << i;
        }
        EXPECT_TRUE(Near(pos, target, 1e-3f));
    }
    Vector3 onTarget = target, leftover(0, 0, 50);
    // Starting on the target, the sideways speed of 50 must neither move the position nor remain
    // afterwards.
    EXPECT_EQ(Vector3::SmoothDamp(onTarget, target, leftover, 0.25f, 0.1f), target);
    EXPECT_EQ(leftover, Vector3::Zero());

    // Speed limit on the combined magnitude.
    Vector2 p2 = Vector2::Zero(), v2 = Vector2::Zero();
    // At a speed limit of 1, a step of 0.1 may cover 0.1 in all. A limit on each axis alone would
    // allow up to 0.141 on this diagonal.
    Vector2 next = Vector2::SmoothDamp(p2, Vector2(100, 100), v2, 0.1f, 1.0f, 0.1f);
    EXPECT_LE(next.Magnitude(), 0.1f + 1e-5f);
    EXPECT_GT(next.x, 0.0f);
    // Limiting the length as a whole keeps the direction, so x and y stay equal.
    EXPECT_FLOAT_EQ(next.x, next.y);
}

TEST(VectorTest, ToStringUsesTwoDecimals) {
    EXPECT_EQ(Vector3(1, 2.5f, -3).ToString(), "(1.00, 2.50, -3.00)");
    EXPECT_EQ(Vector2(0.25f, 1).ToString(), "(0.25, 1.00)");
    EXPECT_EQ(Vector4(1, 2, 3, 4).ToString(), "(1.00, 2.00, 3.00, 4.00)");
}
