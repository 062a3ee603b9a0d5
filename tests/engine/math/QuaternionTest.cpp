/*
 * Checks quaternion building, conversion, interpolation and composition by what the rotation does
 * to vectors or by the angle between two rotations. Components are rarely compared directly,
 * because q and -q turn everything the same way. The helpers follow from that: one measures an
 * angle that ignores the overall sign, one compares rotated vectors, and one compares Euler angles
 * modulo 360. The tables add poles, opposite directions, zero vectors and inputs that aren't unit
 * length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Rotation angle in degrees between two rotations, sign-insensitive and precise for small angles.
double AngleBetween(const Quaternion& a, const Quaternion& b) {
    // Squared distances in four dimensions from a to b and from a to -b. The sums are kept in
    // double so that small differences between floats survive.
    double minus = 0.0, plus = 0.0;
    for (int i = 0; i < 4; ++i) {
        minus += (static_cast<double>(a[i]) - b[i]) * (static_cast<double>(a[i]) - b[i]);
        plus += (static_cast<double>(a[i]) + b[i]) * (static_cast<double>(a[i]) + b[i]);
    }
    // The nearer of b and -b counts. Unit quaternions for rotations an angle t apart are t / 2
    // apart on the sphere, which makes the chord 2 * sin(t / 4) and gives t = 4 * asin(chord / 2).
    // For 90 degrees the chord is 0.765, asin(0.383) is 22.5 degrees, and four times that is 90.
    // An arccosine of the dot product would lose small angles to rounding near 1.
    double chord = std::sqrt(std::fmin(minus, plus));
    return 4.0 * std::asin(std::fmin(1.0, chord / 2.0)) * 180.0 / 3.14159265358979323846;
}

::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b, double tolDeg = 1e-3) {
    double angle = AngleBetween(a, b);
    // Callers pass a tolerance of 0 to demand equal components, up to a common sign.
    if (angle <= tolDeg) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.ToString() << " vs " << b.ToString() << " differ by " << angle << " deg";
}

::testing::AssertionResult NearRotated(const Vector3& a, const Vector3& b, float tol = 1e-5f) {
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.ToString() << " != " << b.ToString();
}

double WrapDiff(double a, double b) {
    // fmod keeps the sign of a - b and leaves it between -360 and 360; the two steps below fold it
    // into -180..180. So 359.9 against 0 gives a difference of 0.1, and 10 against 370 gives 0.
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return std::fabs(d);
}

}  // namespace

TEST(QuaternionTest, EulerFollowsUnityAxesAndOrder) {
    EXPECT_TRUE(NearRotated(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(NearRotated(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down()));
    EXPECT_TRUE(NearRotated(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up()));
    // Z first, then X, then Y.
    Quaternion composed = Quaternion::AngleAxis(40, Vector3::Up()) * Quaternion::AngleAxis(30, Vector3::Right()) *
                          Quaternion::AngleAxis(50, Vector3::Forward());
    // The right operand of a product is applied first, which is why the z factor stands last in
    // the expression.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 40, 50), composed));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(Vector3(30, 40, 50)), composed));
}

TEST(QuaternionTest, EulerAnglesRoundTripOverTable) {
    // Rows with x at 90, -90 or 270 sit on the poles, where y and z turn about the same line and
    // many angle pairs describe one rotation. 89.9 and -89.99 come close to them, and 359 and 370
    // test wrapping.
    const Vector3 angles[] = {
        {0, 0, 0},       {10, 20, 30},    {-30, -45, 60},  {45, 90, 0},     {-30, 200, 370},  {0, 180, 0},
        {180, 0, 0},     {120, 30, 40},   {359, 1, 359},   {89, 10, 20},    {89.9f, 45, 30},  {-89.99f, 170, -80},
        {90, 0, 0},      {90, 30, 60},    {-90, 30, 60},   {270, 10, 0},    {90, -120, 45},   {0, 0, 180},
    };
    for (const Vector3& e : angles) {
        Quaternion q = Quaternion::Euler(e);
        Vector3 back = q.EulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f) << e.ToString();
            EXPECT_LT(back[i], 360.0f) << e.ToString();
        }
        // x always comes back within [-90, 90].
        EXPECT_TRUE(back.x <= 90.0f + 1e-3f || back.x >= 270.0f - 1e-3f) << back.ToString();
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q)) << e.ToString() << " -> " << back.ToString();
        // Away from the poles the angles themselves come back (mod 360).
        double x = std::fmod(std::fabs(static_cast<double>(e.x)), 360.0);
        // The band 85..275 leaves out the poles and also every x past 90, which comes back folded
        // with y and z shifted: 120 returns as 60. The absolute value puts -30 at 30, which is
        // compared, and -89.99 at 89.99, which is not.
        bool plainX = x < 85.0 || x > 275.0;
        if (plainX) {
            for (int i = 0; i < 3; ++i) EXPECT_LT(WrapDiff(back[i], e[i]), 1e-3) << e.ToString() << " -> " << back.ToString();
        }
    }
}

TEST(QuaternionTest, EulerAnglesKnownValues) {
    EXPECT_TRUE(NearRotated(Quaternion::Euler(-30, 0, 0).EulerAngles(), Vector3(330, 0, 0), 1e-3f));
    // Tilting 120 about x equals tilting 180 - 120 = 60 with y and z both turned by 180, which
    // keeps x within its range.
    EXPECT_TRUE(NearRotated(Quaternion::Euler(120, 0, 0).EulerAngles(), Vector3(60, 180, 180), 1e-3f));
    EXPECT_TRUE(NearRotated(Quaternion::AngleAxis(90, Vector3::Right()).EulerAngles(), Vector3(90, 0, 0), 1e-3f));
    EXPECT_TRUE(NearRotated(Quaternion::Identity().EulerAngles(), Vector3::Zero()));
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpright) {
    struct Case {
        Vector3 forward, up;
    };
    // Forward and up vectors of other lengths, up hints not perpendicular to forward, and one
    // forward almost straight down test that only their directions matter.
    const Case cases[] = {
        {{0, 0, 1}, {0, 1, 0}},   {{1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}}, {{1, 1, 1}, {0, 1, 0}},
        {{0, -1, 0.01f}, {0, 1, 0}}, {{3, 0, 0}, {0, 0, 5}}, {{0.2f, -0.4f, 0.9f}, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        EXPECT_TRUE(NearRotated(q * Vector3::Forward(), c.forward.Normalized(), 1e-4f)) << c.forward.ToString();
        // The rotated right axis stays level with the up hint and the rotated up leans towards it.
        EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), c.up.Normalized()), 0.0f, 1e-4f) << c.forward.ToString();
        // Only the sign is checked, since the up axis can be far from the hint. For the forward
        // that is almost straight down the dot product is only about 0.01.
        EXPECT_GT(Vector3::Dot(q * Vector3::Up(), c.up), 0.0f) << c.forward.ToString();
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Back()), Quaternion::Euler(0, 180, 0)));
}

TEST(QuaternionTest, LookRotationDegenerateInputs) {
    // Up parallel to forward is ignored; forward is still honoured.
    Quaternion q = Quaternion::LookRotation(Vector3(0, 2, 0), Vector3::Up());
    EXPECT_TRUE(NearRotated(q * Vector3::Forward(), Vector3::Up(), 1e-5f));
    // The capture must exist before the call whose message it has to catch.
    engine::LogCapture log;
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity(), 0.0));
    EXPECT_TRUE(log.Contains("Look rotation viewing vector is zero"));
}

TEST(QuaternionTest, SlerpAndLerpHalfway) {
    Quaternion from = Quaternion::Identity();
    Quaternion to = Quaternion::AngleAxis(90, Vector3::Up());
    Quaternion negTo(-to.x, -to.y, -to.z, -to.w);  // the same rotation, other hemisphere
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::AngleAxis(45, Vector3::Up())));
    // Slerp has to take the nearer sign of the target. Going to negTo as it stands would cover 270
    // degrees the other way and be at -135 halfway, not 45.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, negTo, 0.5f), Quaternion::AngleAxis(45, Vector3::Up())));
    // At one half, a normalized linear blend also gives 45 by symmetry. At one third it would give
    // about 29.3 degrees, so this line is the one that needs a constant turning rate.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 1.0f / 3.0f), Quaternion::AngleAxis(30, Vector3::Up())));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, negTo, 0.5f), Quaternion::AngleAxis(45, Vector3::Up())));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 2.0f), to));
    // Without the clamp, t = 2 carries on past the target to 2 * 90 = 180 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::AngleAxis(180, Vector3::Up())));
    // Nearly equal rotations take the linear path and stay unit length.
    Quaternion close = Quaternion::AngleAxis(0.5f, Vector3::Right());
    Quaternion mid = Quaternion::Slerp(from, close, 0.5f);
    EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-6f);
    EXPECT_TRUE(SameRotation(mid, Quaternion::AngleAxis(0.25f, Vector3::Right()), 1e-3));
}

TEST(QuaternionTest, FromToRotationTable) {
    struct Case {
        Vector3 from, to;
    };
    // Includes exact opposites along each axis, where the cross product is zero and gives no axis
    // to turn about, a pair that is almost opposite, and parallel vectors of different length.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {0, 0, -1}}, {{0, 1, 0}, {0, -1, 0}}, {{1, 0, 0}, {-1, 0, 0}},
        {{1, 2, 3}, {-3, 1, 0.5f}}, {{2, 0, 0}, {5, 0, 0}}, {{1, 1, 0}, {-1, -1.0001f, 0}},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        // A rotation keeps length, so both sides are normalized before they are compared.
        EXPECT_TRUE(NearRotated(q * c.from.Normalized(), c.to.Normalized(), 1e-4f))
            << c.from.ToString() << " -> " << c.to.ToString();
    }
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity(), 0.0));
    // Any axis perpendicular to forward is a valid half turn here, so only the angle is checked.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back())),
                180.0f, 1e-3f);
}

TEST(QuaternionTest, AngleAxisRoundTripAndRotateTowards) {
    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(70, Vector3(1, 2, 3)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-4f);
    EXPECT_TRUE(NearRotated(axis, Vector3(1, 2, 3).Normalized()));
    // Without a rotation no axis is determined; the result is fixed at angle 0 about +x.
    Quaternion::Identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::Right());
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(30, Vector3::Zero()), Quaternion::Identity(), 0.0));

    Quaternion to = Quaternion::AngleAxis(90, Vector3::Up());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::RotateTowards(Quaternion::Identity(), to, 30)),
                30.0f, 1e-3f);
    // The step of 200 exceeds the 90 degrees that remain, so the result stops at the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::Identity(), to, 200), to));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(90, Vector3::Right())), 90.0f, 1e-3f);
}

TEST(QuaternionTest, CompositionInverseAndEquality) {
    Quaternion yaw = Quaternion::AngleAxis(90, Vector3::Up());
    Quaternion pitch = Quaternion::AngleAxis(90, Vector3::Right());
    // Pitch takes forward to down, and yaw about the vertical leaves down alone. In the other
    // order yaw takes forward to right, which pitch about x leaves alone.
    EXPECT_TRUE(NearRotated(yaw * pitch * Vector3::Forward(), Vector3::Down()));   // pitch applied first
    EXPECT_TRUE(NearRotated(pitch * yaw * Vector3::Forward(), Vector3::Right()));  // yaw applied first
    Quaternion q = Quaternion::Euler(12, 34, 56);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
    EXPECT_TRUE(NearRotated(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3), 1e-5f));
    Quaternion acc = q;
    acc *= Quaternion::Inverse(q);
    EXPECT_TRUE(acc == Quaternion::Identity());

    EXPECT_TRUE(Quaternion() == Quaternion::Identity());
    // Equality has a tolerance: 0.01 degrees apart counts as equal, while the 4 degrees between 56
    // and 60 below do not.
    EXPECT_TRUE(q == Quaternion::Euler(12, 34, 56.01f));
    EXPECT_FALSE(q == Quaternion(-q.x, -q.y, -q.z, -q.w));  // same rotation, compared as Unity does
    EXPECT_TRUE(q != Quaternion::Euler(12, 34, 60));
    // A zero quaternion has no direction to scale, so it becomes the identity.
    EXPECT_TRUE(SameRotation(Quaternion::Normalize(Quaternion(0, 0, 0, 0)), Quaternion::Identity(), 0.0));
    EXPECT_TRUE(SameRotation(Quaternion(0, 0, 0, 2).Normalized(), Quaternion::Identity(), 0.0));
    EXPECT_THROW(q[4], std::out_of_range);
}
