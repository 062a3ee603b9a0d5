/*
 * Provides a three-float value type with its operators and geometric helpers. Compound assignments
 * hold the component arithmetic, the binary operators wrap them, and static helpers build on both.
 * The conversions to and from Vector2 sit here, which lets Vector2.h stay free of this header.
 * Products of two vectors go by name, as Scale, Dot or Cross, since operator* takes a float on one
 * side.
 */
#pragma once
// 3D vector with Unity's Vector3 semantics (left-handed: +x right, +y up, +z forward).

#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // As a length it decides what Normalized treats as zero; as a distance it is the reach of
    // operator==.
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    // Implicit both ways, as in Unity: z becomes 0 / is dropped.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
    // Applies without a cast, so a Vector3 passed where a Vector2 is expected loses z silently.
    // Adding one of each needs an explicit conversion, because the operator+ of either type
    // matches equally well.
    constexpr operator Vector2() const { return {x, y}; }

    // 0 is x, 1 is y, 2 is z; other indices throw std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
    // Suits the start of a running Min, as finite components replace it; NegativeInfinity does the
    // same for Max.
    static constexpr Vector3 PositiveInfinity() { return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector3 NegativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
    // Unit vector in the same direction, or zero when the magnitude is below kEpsilon.
    Vector3 Normalized() const;
    // Works in place, unlike the static Normalize(v), which leaves its argument alone and returns
    // the result.
    void Normalize() { *this = Normalized(); }
    void Set(float newX, float newY, float newZ) { x = newX; y = newY; z = newZ; }

    constexpr Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float d) { x *= d; y *= d; z *= d; return *this; }
    constexpr Vector3& operator/=(float d) { x /= d; y /= d; z /= d; return *this; }

    friend constexpr Vector3 operator+(Vector3 a, const Vector3& b) { return a += b; }
    friend constexpr Vector3 operator-(Vector3 a, const Vector3& b) { return a -= b; }
    friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return a *= d; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return a *= d; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return a /= d; }
    // Approximate: equal when the squared distance is below 1e-10.
    friend constexpr bool operator==(const Vector3& a, const Vector3& b) {
        // Points 0.000005 apart square to 2.5e-11 and count as equal; 0.00002 apart squares to
        // 4e-10 and does not. A NaN component makes the test false, so such a vector is unequal
        // even to itself.
        return (a - b).SqrMagnitude() < kEpsilon * kEpsilon;
    }
    friend constexpr bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

    // Positive for angles below 90 degrees, 0 at right angles and negative beyond; for unit
    // vectors it is the cosine.
    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, zero when they are parallel, and negated when they are
    // swapped. Right cross Up gives (0, 0, 1), which is Forward.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    static float Magnitude(const Vector3& v) { return v.Magnitude(); }
    static constexpr float SqrMagnitude(const Vector3& v) { return v.SqrMagnitude(); }
    static Vector3 Normalize(const Vector3& v) { return v.Normalized(); }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Measured from a, so t outside 0..1 extrapolates: between x = 2 and x = 6, t = 1.5 gives 8.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // The step is a distance in the units of the positions, not a fraction as in Lerp; for
    // constant speed, pass speed times elapsed time.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Unsigned angle in degrees (0..180); 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle in degrees, its sign that of Dot(axis, Cross(from, to)).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Flips the part of inDirection that runs along inNormal, which must be unit length: (1, -1,
    // 0) against (0, 1, 0) gives (1, 1, 0).
    static constexpr Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal) {
        return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
    }
    // Zero when onNormal is zero.
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    // The vector itself when planeNormal is zero.
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    // A deltaTime of 0 returns current and keeps the velocity, unless current already equals
    // target, which zeroes it.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    // No speed limit (note: the fifth argument here is deltaTime).
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float deltaTime) {
        // Infinity does not trip the speed limit test, so the full distance to target is used.
        return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
    }

    // "(1.00, 2.00, 3.00)"
    std::string ToString() const;
};

}  // namespace engine
