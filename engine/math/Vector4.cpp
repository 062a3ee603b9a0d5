/*
 * Implements Vector4's checked indexing, normalising, stepping, projection and text, with w
 * counted like the other components and not as a homogeneous divisor.
 */
#include "engine/math/Vector4.h"

#include <cstdio>
#include <stdexcept>

namespace engine {

float& Vector4::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Invalid Vector4 index!");
    }
}

float Vector4::operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

Vector4 Vector4::Normalized() const {
    float mag = Magnitude();
    // (0, 0, 0, 2) becomes (0, 0, 0, 1), since w is part of the length.
    if (mag > kEpsilon) return *this / mag;
    return Zero();
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    Vector4 to = target - current;
    float sqDist = to.SqrMagnitude();
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    float dist = Mathf::Sqrt(sqDist);
    return current + to / dist * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    float sqrMag = Dot(b, b);
    if (sqrMag < Mathf::Epsilon) return Zero();
    // b need not be a unit vector: (1, 2, 3, 4) onto (0, 0, 0, 2) has the ratio 8 / 4 = 2, hence
    // (0, 0, 0, 4).
    return b * (Dot(a, b) / sqrMag);
}

std::string Vector4::ToString() const {
    // Fits four floats of the largest size, which take up to 43 characters each in this format.
    char buf[256];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f, %.2f)", x, y, z, w);
    return buf;
}

}  // namespace engine
