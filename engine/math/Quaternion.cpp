/*
 * Builds rotations from angles, axes and directions, blends them, and converts them back to Euler
 * angles or an angle and axis. Most of the conversions compute in double and narrow at the end.
 * LookRotation makes an orthonormal frame and hands it to FromBasis, falling back to
 * FromToRotation when the up hint gives no usable right axis. Slerp and RotateTowards both end in
 * SlerpUnclamped, and blended results are normalised before they are returned.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Below this cos(x) the Euler extraction treats the rotation as gimbal-locked.
constexpr double kGimbalCos = 1e-6;

float WrapDegrees(double degrees) {
    double r = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input, so -90 stays -90 and needs a full turn added to become
    // 270.
    if (r < 0.0) r += 360.0;
    float f = static_cast<float>(r);
    // A tiny negative angle such as -1e-9 becomes 359.999999999, which rounds to 360 as a float.
    // Returning 0 keeps the result below 360.
    return f >= 360.0f ? 0.0f : f;
}

// Rotation whose columns are the orthonormal right, up and forward axes.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    double m00 = r.x, m10 = r.y, m20 = r.z;
    double m01 = u.x, m11 = u.y, m21 = u.z;
    double m02 = f.x, m12 = f.y, m22 = f.z;
    double trace = m00 + m11 + m22;
    double x, y, z, w;
    // Each branch divides by four times a component known to be large, so s never gets close to
    // zero for an orthonormal frame. The trace is 4w² - 1, so a positive one means w is above one
    // half. The identity has trace 3, giving s = 4 and w = 1.
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        w = 0.25 * s;
        x = (m21 - m12) / s;
        y = (m02 - m20) / s;
        z = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        // A half turn about x has a diagonal of 1, -1, -1 and trace -1, so it comes here: s = 4, x
        // = 1 and w = 0. Dividing by w would fail for it.
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        w = (m21 - m12) / s;
        x = 0.25 * s;
        y = (m01 + m10) / s;
        z = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        w = (m02 - m20) / s;
        x = (m01 + m10) / s;
        y = 0.25 * s;
        z = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        w = (m10 - m01) / s;
        x = (m02 + m20) / s;
        y = (m12 + m21) / s;
        z = 0.25 * s;
    }
    // Takes out the rounding error carried in by the float axes.
    return Quaternion::Normalize(Quaternion(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
                                            static_cast<float>(w)));
}

}  // namespace

float& Quaternion::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Invalid Quaternion index!");
    }
}

float Quaternion::operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

// Uses half angles, as quaternions do, and writes the product out by hand. Euler(0, 90, 0) gives
// (0, 0.7071, 0, 0.7071).
Quaternion Quaternion::Euler(float x, float y, float z) {
    const double half = 0.5 * 3.14159265358979323846 / 180.0;
    double sx = std::sin(x * half), cx = std::cos(x * half);
    double sy = std::sin(y * half), cy = std::cos(y * half);
    double sz = std::sin(z * half), cz = std::cos(z * half);
    // qy * qx * qz: z applied first, then x, then y.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::EulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (n < 1e-30) return Vector3::Zero();
    // The matrix terms below hold only for unit length, so scaled quaternions are normalised
    // first.
    qx /= n; qy /= n; qz /= n; qw /= n;

    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m20 = 2.0 * (qx * qz - qw * qy);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    double sinX = std::fmax(-1.0, std::fmin(1.0, -m12));
    // In this rotation order m02 and m22 are the sine and cosine of y, both times cos(x), so their
    // length is |cos(x)|. The x angle therefore lies within -90..90 before wrapping, and
    // Euler(120, 0, 0) reads back as (60, 180, 180), the same rotation.
    double cosX = std::hypot(m02, m22);
    double ax = std::atan2(sinX, cosX);
    double ay, az;
    if (cosX > kGimbalCos) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so put it all in y.
        ay = std::atan2(-m20, m00);
        az = 0.0;
    }
    const double toDeg = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(ax * toDeg), WrapDegrees(ay * toDeg), WrapDegrees(az * toDeg)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    double ax = axis.x, ay = axis.y, az = axis.z;
    double mag = std::sqrt(ax * ax + ay * ay + az * az);
    if (mag < 1e-20) return Identity();
    double half = angle * 0.5 * 3.14159265358979323846 / 180.0;
    // Dividing by the length here normalises the axis in the same step, so callers may pass an
    // axis of any nonzero length.
    double s = std::sin(half) / mag;
    return {static_cast<float>(ax * s), static_cast<float>(ay * s), static_cast<float>(az * s),
            static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    double vx = q.x, vy = q.y, vz = q.z;
    double vmag = std::sqrt(vx * vx + vy * vy + vz * vz);
    // Without a turn there is no axis to recover, so x is reported by convention. A zero
    // quaternion also ends here, because Normalize turns it into the identity.
    if (vmag < 1e-12) {
        angle = 0.0f;
        axis = Vector3::Right();
        return;
    }
    // vmag is not negative, so the angle can run past 180: the negated form of a quarter turn
    // about z reads as 270 degrees about -z.
    angle = static_cast<float>(2.0 * std::atan2(vmag, static_cast<double>(q.w)) * 180.0 / 3.14159265358979323846);
    axis = {static_cast<float>(vx / vmag), static_cast<float>(vy / vmag), static_cast<float>(vz / vmag)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) {
        Log::Info("Look rotation viewing vector is zero");
        return Identity();
    }
    Vector3 up = upwards.Normalized();
    Vector3 r = Vector3::Cross(up, f);
    float rMag = r.Magnitude();
    // With upwards parallel to forward the roll is undefined, so the shortest turn from the
    // forward axis is used. This also avoids dividing by a length near zero.
    if (rMag < 1e-6f) return FromToRotation(Vector3::Forward(), f);
    r /= rMag;
    // f and r are perpendicular unit vectors, so u needs no normalising. It replaces the caller's
    // up vector, which may lean towards forward.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    double fx = fromDirection.x, fy = fromDirection.y, fz = fromDirection.z;
    double tx = toDirection.x, ty = toDirection.y, tz = toDirection.z;
    double fm = std::sqrt(fx * fx + fy * fy + fz * fz);
    double tm = std::sqrt(tx * tx + ty * ty + tz * tz);
    if (fm < 1e-20 || tm < 1e-20) return Identity();
    fx /= fm; fy /= fm; fz /= fm;
    tx /= tm; ty /= tm; tz /= tm;
    double d = fx * tx + fy * ty + fz * tz;
    if (d < -1.0 + 1e-12) {
        // Opposite directions: half a turn about any axis at right angles to from.
        Vector3 from(static_cast<float>(fx), static_cast<float>(fy), static_cast<float>(fz));
        Vector3 axis = Vector3::Cross(Vector3::Right(), from);
        // When from lies along x, its cross product with Right vanishes, so Up is used instead.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), from);
        return AngleAxis(180.0f, axis);
    }
    // The cross product with 1 + d as w points along the wanted half-angle quaternion, so
    // normalising replaces any trigonometry. From x to y, d = 0 gives (0, 0, 1, 1), or (0, 0,
    // 0.7071, 0.7071) after scaling: 90 degrees about z.
    double cx = fy * tz - fz * ty, cy = fz * tx - fx * tz, cz = fx * ty - fy * tx;
    double cw = 1.0 + d;
    double n = std::sqrt(cx * cx + cy * cy + cz * cz + cw * cw);
    return {static_cast<float>(cx / n), static_cast<float>(cy / n), static_cast<float>(cz / n),
            static_cast<float>(cw / n)};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    double dot = Dot(a, b);
    double sign = 1.0;
    // q and -q are the same rotation. A negative dot means the blend would take the long way
    // round, so b is negated through its weight; at t = 1 the result can then be -b.
    if (dot < 0.0) {
        sign = -1.0;
        dot = -dot;
    }
    double wa, wb;
    // Within about 1.8 degrees of half-angle, sinTheta is close to zero and the division loses
    // accuracy. Plain linear weights are nearly identical there.
    if (dot > 0.9995) {
        wa = 1.0 - t;
        wb = t;
    } else {
        double theta = std::acos(dot);
        double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    wb *= sign;
    return Normalize({static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
                      static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w)});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float wa = 1.0f - t;
    // Negating the weight of b takes the shorter way, as in SlerpUnclamped. This blend is cheaper,
    // but its turning speed is not constant over t.
    float wb = Dot(a, b) < 0.0f ? -t : t;
    return Normalize({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Angle returns exactly 0 for nearly equal rotations, so this guards the division below. With
    // 90 degrees to go and a step of 30, t is 1/3; a step beyond the target is capped at 1.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(const Quaternion& rotation) {
    float sqr = Dot(rotation, rotation);
    if (sqr < Mathf::Epsilon) return Identity();
    // Dividing the conjugate by the squared length gives a true inverse for quaternions that are
    // not unit length too.
    return {-rotation.x / sqr, -rotation.y / sqr, -rotation.z / sqr, rotation.w / sqr};
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float mag = Mathf::Sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) return Identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // Abs treats q and -q as equal, so the angle stays in 0..180. Min stops rounding from pushing
    // the dot above 1, where Acos would return NaN.
    float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    if (dot > 1.0f - kEpsilon) return 0.0f;
    return Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

// Applies the same terms as Matrix4x4::Rotate without building a matrix, and likewise expects a
// unit quaternion.
Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
    float x = rotation.x * 2.0f;
    float y = rotation.y * 2.0f;
    float z = rotation.z * 2.0f;
    float xx = rotation.x * x, yy = rotation.y * y, zz = rotation.z * z;
    float xy = rotation.x * y, xz = rotation.x * z, yz = rotation.y * z;
    float wx = rotation.w * x, wy = rotation.w * y, wz = rotation.w * z;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

std::string Quaternion::ToString() const {
    char buf[256];
    std::snprintf(buf, sizeof buf, "(%.5f, %.5f, %.5f, %.5f)", x, y, z, w);
    return buf;
}

}  // namespace engine
