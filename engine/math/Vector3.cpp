/*
 * Implements the Vector3 routines that need branches, roots or text, including the damped follow
 * that Vector2 also uses. Divisions by a length sit behind a test that sends zero-length input to
 * a fixed result. SmoothDamp alone updates a variable of the caller, the velocity it needs again
 * on the next call.
 */
#include "engine/math/Vector3.h"

#include <cstdio>
#include <stdexcept>

namespace engine {

float& Vector3::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw std::out_of_range("Invalid Vector3 index!");
    }
}

float Vector3::operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

Vector3 Vector3::Normalized() const {
    float mag = Magnitude();
    if (mag > kEpsilon) return *this / mag;
    return Zero();
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 to = target - current;
    float sqDist = to.SqrMagnitude();
    // The zero test also keeps a negative step from dividing by a distance of 0 below.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    float dist = Mathf::Sqrt(sqDist);
    return current + to / dist * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Only the sign of the dot counts, so axis need not be unit length. From +x to +y the cross is
    // +z: axis (0, 0, 1) gives 90 and (0, 0, -1) gives -90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    float sqrMag = vector.SqrMagnitude();
    // A zero vector does not get here, as 0 is not above a square. (6, 8, 0) limited to 5 becomes
    // (3, 4, 0).
    if (sqrMag > maxLength * maxLength) return vector / Mathf::Sqrt(sqrMag) * maxLength;
    return vector;
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return Zero();
    // Dividing by the squared length spares onNormal from having to be a unit vector: (3, 4, 0)
    // onto (2, 0, 0) gives 2 * 6 / 4 = 3 along x.
    return onNormal * Dot(vector, onNormal) / sqrMag;
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    float sqrMag = Dot(planeNormal, planeNormal);
    if (sqrMag < Mathf::Epsilon) return vector;
    return vector - planeNormal * Dot(vector, planeNormal) / sqrMag;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // The floor keeps omega finite for a zero or negative smoothTime.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x: x = 1 gives 1 / 2.715 = 0.3683 against a true 0.3679.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector3 change = current - target;
    Vector3 originalTo = target;

    // Limit the distance covered by the speed limit.
    float maxChange = maxSpeed * smoothTime;
    float sqrMag = change.SqrMagnitude();
    // An infinite maxSpeed makes the test false, leaving change whole and limitedTarget equal to
    // target.
    if (sqrMag > maxChange * maxChange) change = change / Mathf::Sqrt(sqrMag) * maxChange;
    Vector3 limitedTarget = current - change;

    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    // temp must be computed first, as it needs the old velocity. On one axis from 0 to 10, at
    // rest, with omega 4 and deltaTime 0.25: change is -10, temp -10, the new velocity 14.7 and
    // output 10 - 20 * 0.3683 = 2.63.
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = limitedTarget + (change + temp) * exp;

    // Never overshoot: snap to the target and stop (also when already there with speed left).
    Vector3 toTarget = originalTo - current;
    // A positive dot means output lies beyond the target as seen from current.
    if (Dot(toTarget, output - originalTo) > 0.0f || toTarget.SqrMagnitude() == 0.0f) {
        output = originalTo;
        currentVelocity = Zero();
    }
    return output;
}

std::string Vector3::ToString() const {
    char buf[256];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", x, y, z);
    return buf;
}

}  // namespace engine
