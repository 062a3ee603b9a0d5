#pragma once
// Rotation quaternion with Unity's semantics (w last; Euler angles in degrees, applied Z, then X, then Y).

#include <string>

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;  // default-constructed quaternions are the identity

    static constexpr float kEpsilon = 0.000001f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    // 0..3 are x, y, z, w; other indices throw std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Rotation by z degrees about z, then x about x, then y about y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // Euler angles in degrees, each in [0, 360); x is taken from [-90, 90].
    Vector3 EulerAngles() const;

    // Rotation of angle degrees about axis (normalised here); identity for a zero axis.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // Angle in degrees (0..360) and unit axis; the axis is (1, 0, 0) for the identity.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    // Rotation whose forward (+z) is along forward and whose up is as close to upwards as possible.
    // Identity for a zero forward; when upwards is parallel to forward it is ignored.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::Up());
    // Shortest rotation taking the direction fromDirection to toDirection.
    static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);

    // Spherical interpolation along the shortest path; t clamped to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shortest path; t clamped to 0..1.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegreesDelta degrees.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    static Quaternion Inverse(const Quaternion& rotation);
    // Unit quaternion; identity when the magnitude is (nearly) zero.
    static Quaternion Normalize(const Quaternion& q);
    void Normalize() { *this = Normalize(*this); }
    Quaternion Normalized() const { return Normalize(*this); }
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations (0..180).
    static float Angle(const Quaternion& a, const Quaternion& b);

    // Applies rhs first, then lhs.
    friend constexpr Quaternion operator*(const Quaternion& lhs, const Quaternion& rhs) {
        return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
    }
    Quaternion& operator*=(const Quaternion& rhs) { return *this = *this * rhs; }
    // Rotates a point.
    friend Vector3 operator*(const Quaternion& rotation, const Vector3& point);
    // Approximate: equal when the dot product exceeds 1 - 1e-6 (q and -q compare unequal, as in Unity).
    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) { return Dot(a, b) > 1.0f - kEpsilon; }
    friend constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

    // "(0.00000, 0.00000, 0.00000, 1.00000)"
    std::string ToString() const;
};

}  // namespace engine
