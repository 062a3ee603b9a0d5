/*
 * Provides a two-float value type with its arithmetic mostly inline and constexpr. The compound
 * assignments do the component work and most binary operators call them on a by-value copy, while
 * the longer routines are only declared. Nothing here depends on Vector3: that header includes
 * this one and adds the implicit conversions, so including it from here would make a cycle.
 */
#pragma once
// 2D vector with Unity's Vector2 semantics.

#include <string>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Serves as the minimum length for Normalized and, squared, as the tolerance of operator==.
    static constexpr float kEpsilon = 0.00001f;
    // Angle compares this with the product of both lengths, so two vectors of length 1e-6 (product
    // 1e-12) still get a real angle although Normalized would turn each into zero.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // 0 is x, 1 is y; other indices throw std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 PositiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 NegativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
    // Unit vector in the same direction, or zero when the magnitude is below kEpsilon.
    Vector2 Normalized() const;
    // Overwrites the vector; one too short to normalise becomes zero and its direction is lost.
    void Normalize() { *this = Normalized(); }
    void Set(float newX, float newY) { x = newX; y = newY; }

    constexpr Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    // Works component by component, so (2, 3) times (4, 5) is (8, 15); Dot gives the scalar
    // product.
    constexpr Vector2& operator*=(const Vector2& o) { x *= o.x; y *= o.y; return *this; }
    constexpr Vector2& operator/=(const Vector2& o) { x /= o.x; y /= o.y; return *this; }
    constexpr Vector2& operator*=(float d) { x *= d; y *= d; return *this; }
    // There is no zero check: dividing by 0 yields infinities or NaN under IEEE rules.
    constexpr Vector2& operator/=(float d) { x /= d; y /= d; return *this; }

    friend constexpr Vector2 operator+(Vector2 a, const Vector2& b) { return a += b; }
    friend constexpr Vector2 operator-(Vector2 a, const Vector2& b) { return a -= b; }
    friend constexpr Vector2 operator*(Vector2 a, const Vector2& b) { return a *= b; }
    friend constexpr Vector2 operator/(Vector2 a, const Vector2& b) { return a /= b; }
    friend constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return a *= d; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return a *= d; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return a /= d; }
    // Approximate: equal when the squared distance is below 1e-10.
    friend constexpr bool operator==(const Vector2& a, const Vector2& b) {
        // Comparing squares saves the root. The relation is not transitive: of three points in a
        // row 0.000008 apart, neighbours are equal, but the first and third, 0.000016 apart, are
        // not.
        return (a - b).SqrMagnitude() < kEpsilon * kEpsilon;
    }
    friend constexpr bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }
    // With t = 1.5 between (0, 0) and (10, 20) this stops at (10, 20), while LerpUnclamped goes on
    // to (15, 30).
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // Unsigned angle in degrees (0..180); 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Angle in degrees, positive counter-clockwise from `from` to `to`.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // Shortens only; a vector already within maxLength comes back unchanged.
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
    // Taken per component, so Min((1, 5), (3, 2)) is (1, 2), which is neither input.
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static constexpr Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal) {
        // inNormal must have unit length, as it is not normalised here. For (1, -1) against (0, 1)
        // the dot is -1, so 2 * (0, 1) is added and gives (1, 1).
        return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
    }
    // The vector rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    // currentVelocity carries state between calls: keep one variable per smoothed value and pass
    // it back in on the next step.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    // No speed limit (note: the fifth argument here is deltaTime).
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float deltaTime) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
    }

    // "(1.00, 2.00)"
    std::string ToString() const;
};

}  // namespace engine
