/*
 * Supplies the longer Vector2 operations: checked indexing, normalising, stepping, angles, length
 * limits, damping and text. Those that divide by a length first rule out a zero one. SmoothDamp
 * goes through Vector3, so a change to the damping formula there reaches 2D as well.
 */
#include "engine/math/Vector2.h"

#include <cstdio>
#include <stdexcept>

#include "engine/math/Vector3.h"

namespace engine {

float& Vector2::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        default: throw std::out_of_range("Invalid Vector2 index!");
    }
}

// The cast picks the non-const overload, which only hands back a reference; without it this would
// call itself forever.
float Vector2::operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

Vector2 Vector2::Normalized() const {
    float mag = Magnitude();
    if (mag > kEpsilon) return *this / mag;
    return Zero();
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 to = target - current;
    float sqDist = to.SqrMagnitude();
    // Squaring hides the sign, so a negative step is kept out of the snap and moves away from
    // target. From (0, 0) to (3, 4) with step 2, 25 > 4, so the result is (1.2, 1.6).
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    float dist = Mathf::Sqrt(sqDist);
    return current + to / dist * maxDistanceDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the ratio just past 1, where Acos would yield NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // This is z of the 3D cross product: (1, 0) to (0, 1) gives 1, hence +90.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
    float sqrMag = vector.SqrMagnitude();
    if (sqrMag > maxLength * maxLength) return vector / Mathf::Sqrt(sqrMag) * maxLength;
    return vector;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // The 3D version with z = 0 keeps z at 0 throughout.
    Vector3 velocity = currentVelocity;
    // A Vector3& cannot bind to a Vector2, so the velocity travels through a local and is copied
    // back afterwards.
    Vector2 result = Vector3::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
    currentVelocity = velocity;
    return result;
}

std::string Vector2::ToString() const {
    char buf[256];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", x, y);
    return buf;
}

}  // namespace engine
