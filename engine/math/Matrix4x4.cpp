/*
 * Builds, combines, inverts and takes apart 4x4 transforms. Indexed access goes through a table of
 * member pointers in column-major order, and a bad index throws before the table is read. rotation
 * and lossyScale read the columns back with the same mirror test, so they agree that x carries the
 * negative sign. inverse and determinant work in double to limit cancellation between large
 * products, and narrow to float only at the end.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace engine {
namespace {

// Members in column-major order.
constexpr float Matrix4x4::* kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

void CheckIndex(int index, int count, const char* message) {
    if (index < 0 || index >= count) throw std::out_of_range(message);
}

// Drops the bottom-row element, which leaves the vector that one basis axis is mapped to.
Vector3 ColumnXYZ(const Matrix4x4& m, int c) {
    Vector4 v = m.GetColumn(c);
    return {v.x, v.y, v.z};
}

}  // namespace

float& Matrix4x4::operator()(int row, int column) {
    CheckIndex(row, 4, "Invalid matrix index!");
    CheckIndex(column, 4, "Invalid matrix index!");
    // Row 1, column 3 gives 1 + 3 * 4 = 13, the entry for m13.
    return this->*kElements[row + column * 4];
}

// The cast only borrows the lookup of the non-const overload; the element comes back by value, so
// the matrix is not written to.
float Matrix4x4::operator()(int row, int column) const { return const_cast<Matrix4x4&>(*this)(row, column); }

float& Matrix4x4::operator[](int index) {
    CheckIndex(index, 16, "Invalid matrix index!");
    return this->*kElements[index];
}

float Matrix4x4::operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& q, const Vector3& s) {
    Matrix4x4 m = Rotate(q);
    // Multiplying by a scale on the right only scales the columns, so this equals Translate *
    // Rotate * Scale without two full products. The scale must go in before the position, which it
    // must not affect.
    m.m00 *= s.x; m.m10 *= s.x; m.m20 *= s.x;
    m.m01 *= s.y; m.m11 *= s.y; m.m21 *= s.y;
    m.m02 *= s.z; m.m12 *= s.z; m.m22 *= s.z;
    m.m03 = pos.x; m.m13 = pos.y; m.m23 = pos.z;
    return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& vector) {
    Matrix4x4 m = Identity();
    m.m03 = vector.x;
    m.m13 = vector.y;
    m.m23 = vector.z;
    return m;
}

// Expands the quaternion into its matrix and expects unit length, since q is not normalised here.
// A quarter turn about z, q = (0, 0, 0.7071, 0.7071), has zz = 1 and wz = 1, so m00 = 0 and m10 =
// 1: the x axis is carried to y.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
    float xx = q.x * x, yy = q.y * y, zz = q.z * z;
    float xy = q.x * y, xz = q.x * z, yz = q.y * z;
    float wx = q.w * x, wy = q.w * y, wz = q.w * z;
    Matrix4x4 m;
    m.m00 = 1.0f - (yy + zz); m.m10 = xy + wz;          m.m20 = xz - wy;
    m.m01 = xy - wz;          m.m11 = 1.0f - (xx + zz); m.m21 = yz + wx;
    m.m02 = xz + wy;          m.m12 = yz - wx;          m.m22 = 1.0f - (xx + yy);
    // The matrix starts as all zeros, so without this 1 a transformed point would lose its w and
    // TRS would lose its translation.
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& vector) {
    Matrix4x4 m;
    m.m00 = vector.x;
    m.m11 = vector.y;
    m.m22 = vector.z;
    m.m33 = 1.0f;
    return m;
}

// Each axis is scaled to a width of 2 and then shifted to centre on 0. With zNear = 1 and zFar =
// 3, m22 = -1 and m23 = -2, so z = -1 gives -1 and z = -3 gives 1. Opposite bounds must differ,
// because their differences are divisors.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = Identity();
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    // Half the field of view spans the centre to the top edge, so 90 degrees gives a cotangent of
    // 1. Dividing it by aspect for x fits a wider view into the same -1..1 range.
    float cotangent = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    float deltaZ = zNear - zFar;
    Matrix4x4 m;
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    m.m22 = (zFar + zNear) / deltaZ;
    m.m23 = 2.0f * zNear * zFar / deltaZ;
    // Puts -z into w, so the later divide shrinks distant points. With zNear = 1 and zFar = 3, z =
    // -3 gives a clip depth of 3 and w = 3, hence 1 after the divide.
    m.m32 = -1.0f;
    return m;
}

// Each element summed from 0 in the order k = 0..3, so that a leading -0 product gives +0.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
// R and C are pasted into the member names, so PETAPP_MUL(1, 3) fills m13 from row 1 of a and
// column 3 of b. With column vectors, the product applies b first and then a.
#define PETAPP_MUL(R, C) r.m##R##C = 0.0f + a.m##R##0 * b.m0##C + a.m##R##1 * b.m1##C + a.m##R##2 * b.m2##C + a.m##R##3 * b.m3##C
    PETAPP_MUL(0, 0); PETAPP_MUL(1, 0); PETAPP_MUL(2, 0); PETAPP_MUL(3, 0);
    PETAPP_MUL(0, 1); PETAPP_MUL(1, 1); PETAPP_MUL(2, 1); PETAPP_MUL(3, 1);
    PETAPP_MUL(0, 2); PETAPP_MUL(1, 2); PETAPP_MUL(2, 2); PETAPP_MUL(3, 2);
    PETAPP_MUL(0, 3); PETAPP_MUL(1, 3); PETAPP_MUL(2, 3); PETAPP_MUL(3, 3);
#undef PETAPP_MUL
    return r;
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        // By float comparison +0 equals -0, and a matrix holding a NaN is not equal even to
        // itself.
        if (a[i] != b[i]) return false;
    }
    return true;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector3 r = MultiplyPoint3x4(p);
    // w is 1 for an affine matrix, so the divide changes nothing there. For a Perspective matrix
    // it is -p.z, which is zero for points in the plane of the eye.
    float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    return r / w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03,
            m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Leaves out the fourth column, so directions and offsets do not move with the origin. The result
// is not normalised and keeps any scale.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z,
            m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

// Computes the adjugate and divides it by the determinant, which works for projections as well as
// affine transforms.
Matrix4x4 Matrix4x4::inverse() const {
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = (*this)[i];
    // Cofactors of the column-major array (index = row + column * 4).
    double inv[16];
    // inv is filled already transposed: each entry holds the signed cofactor of the mirrored
    // position. inv[4], at row 0 and column 1, leaves out row 1 and column 0 of the source, so no
    // transpose step follows.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];

    // Expands along the first column, reusing the cofactors that now lie in the first row of inv.
    double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // Only an exact zero or a non-finite determinant is rejected. A tolerance would refuse valid
    // small scales: a uniform scale of 0.001 has a determinant of about 1e-9 and still inverts
    // well.
    if (det == 0.0 || !std::isfinite(det)) return Zero();
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i) r[i] = static_cast<float>(inv[i] / det);
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) r(col, row) = (*this)(row, col);
    }
    return r;
}

float Matrix4x4::determinant() const {
    auto e = [this](int row, int col) { return static_cast<double>((*this)(row, col)); };
    // Determinant of rows 1 to 3 without one column. Skipping column 1 leaves c = {0, 2, 3}, in
    // ascending order, which the alternating signs below depend on.
    auto minor3 = [&](int skipCol) {
        int c[3], n = 0;
        for (int i = 0; i < 4; ++i) {
            if (i != skipCol) c[n++] = i;
        }
        return e(1, c[0]) * (e(2, c[1]) * e(3, c[2]) - e(2, c[2]) * e(3, c[1])) -
               e(1, c[1]) * (e(2, c[0]) * e(3, c[2]) - e(2, c[2]) * e(3, c[0])) +
               e(1, c[2]) * (e(2, c[0]) * e(3, c[1]) - e(2, c[1]) * e(3, c[0]));
    };
    double det = 0.0;
    // Expansion along the top row, with the signs running +, -, +, -.
    for (int col = 0; col < 4; ++col) det += (col % 2 == 0 ? 1.0 : -1.0) * e(0, col) * minor3(col);
    return static_cast<float>(det);
}

Vector3 Matrix4x4::lossyScale() const {
    Vector3 c0 = ColumnXYZ(*this, 0), c1 = ColumnXYZ(*this, 1), c2 = ColumnXYZ(*this, 2);
    float sx = c0.Magnitude();
    // A negative triple product means an odd number of axes is mirrored. The columns cannot tell
    // which one, so x takes the sign: Scale(1, -2, 3) reads back as (-1, 2, 3). Two mirrored axes
    // cancel out and show up as a half turn in rotation() instead.
    if (Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0.0f) sx = -sx;
    return {sx, c1.Magnitude(), c2.Magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    Vector3 c0 = ColumnXYZ(*this, 0), c1 = ColumnXYZ(*this, 1), c2 = ColumnXYZ(*this, 2);
    // LookRotation derives the right axis itself from c2 and c1, so c0 matters only when one of
    // those has to be rebuilt.
    if (Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0.0f) c0 = -c0;
    // Rebuild a missing axis (zero scale) from the other two.
    if (c2.Normalized() == Vector3::Zero()) c2 = Vector3::Cross(c0.Normalized(), c1.Normalized());
    // Runs after c2 has been settled, because it may use the rebuilt value. With a zero y scale, z
    // cross x gives back y.
    if (c1.Normalized() == Vector3::Zero()) c1 = Vector3::Cross(c2.Normalized(), c0.Normalized());
    // With two axes missing, the cross products above are zero too and no orientation can be
    // recovered.
    if (c2.Normalized() == Vector3::Zero() || c1.Normalized() == Vector3::Zero()) return Quaternion::Identity();
    return Quaternion::LookRotation(c2, c1);
}

Vector4 Matrix4x4::GetColumn(int index) const {
    // Checked here to give a message that names the column; the element access would otherwise
    // throw the general matrix one.
    CheckIndex(index, 4, "Invalid column index!");
    return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
    CheckIndex(index, 4, "Invalid row index!");
    return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    CheckIndex(index, 4, "Invalid column index!");
    (*this)(0, index) = column.x;
    (*this)(1, index) = column.y;
    (*this)(2, index) = column.z;
    (*this)(3, index) = column.w;
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    CheckIndex(index, 4, "Invalid row index!");
    (*this)(index, 0) = row.x;
    (*this)(index, 1) = row.y;
    (*this)(index, 2) = row.z;
    (*this)(index, 3) = row.w;
}

std::string Matrix4x4::ToString() const {
    std::string out;
    char buf[256];
    for (int row = 0; row < 4; ++row) {
        // The buffer holds the widest row: a float needs at most 46 characters in this format, so
        // four of them with separators stay under 200. Each row ends in a newline, the last one
        // included.
        std::snprintf(buf, sizeof buf, "%.5f\t%.5f\t%.5f\t%.5f\n", (*this)(row, 0), (*this)(row, 1), (*this)(row, 2),
                      (*this)(row, 3));
        out += buf;
    }
    return out;
}

}  // namespace engine
