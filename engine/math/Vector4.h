/*
 * Provides a four-float value type whose w takes part in lengths, products and comparisons just as
 * x, y and z do. Implicit conversions link it to Vector3 and Vector2, so narrower values can be
 * passed to its operations with zeros filled in. This header includes both of theirs, so the
 * dependency must stay one-way.
 */
#pragma once
// 4D vector with Unity's Vector4 semantics.

#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Starts at 0, also when built from a Vector3; a homogeneous point needs w set to 1 by the
    // caller.
    float w = 0.0f;

    static constexpr float kEpsilon = 0.00001f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    constexpr Vector4(float x_, float y_) : x(x_), y(y_), z(0.0f), w(0.0f) {}
    // Implicit both ways, as in Unity: missing components are 0, extra ones are dropped.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    // Needed besides the Vector3 constructor, since C++ applies at most one user-defined
    // conversion implicitly and would not chain Vector2 to Vector3 to Vector4.
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3).
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    // 0..3 are x, y, z, w; other indices throw std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Vector4 PositiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector4 NegativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // For (1, 2, 2, 4) this is 1 + 4 + 4 + 16 = 25, so Magnitude gives 5.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
    // Unit vector in the same direction, or zero when the magnitude is below kEpsilon.
    Vector4 Normalized() const;
    void Normalize() { *this = Normalized(); }
    void Set(float newX, float newY, float newZ, float newW) { x = newX; y = newY; z = newZ; w = newW; }

    constexpr Vector4& operator+=(const Vector4& o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
    constexpr Vector4& operator-=(const Vector4& o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
    constexpr Vector4& operator*=(float d) { x *= d; y *= d; z *= d; w *= d; return *this; }
    // The divisor is taken by value, so v /= v.x divides all four components by the original x.
    constexpr Vector4& operator/=(float d) { x /= d; y /= d; z /= d; w /= d; return *this; }

    friend constexpr Vector4 operator+(Vector4 a, const Vector4& b) { return a += b; }
    friend constexpr Vector4 operator-(Vector4 a, const Vector4& b) { return a -= b; }
    friend constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return a *= d; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return a *= d; }
    friend constexpr Vector4 operator/(Vector4 a, float d) { return a /= d; }
    // Approximate: equal when the squared distance is below 1e-10.
    friend constexpr bool operator==(const Vector4& a, const Vector4& b) {
        // (1, 2, 3, 0) and (1, 2, 3, 1) are unequal here, though both convert to the same Vector3.
        return (a - b).SqrMagnitude() < kEpsilon * kEpsilon;
    }
    friend constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Matches the 3D distance when both w are equal, as for two converted Vector3 values.
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).Magnitude(); }
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // All four components share the one step, so a gap in w uses up part of it.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // Zero when b is zero.
    static Vector4 Project(const Vector4& a, const Vector4& b);
    // Picks each component on its own, so the result can mix parts of a and b.
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    // "(1.00, 2.00, 3.00, 4.00)"
    std::string ToString() const;
};

}  // namespace engine
