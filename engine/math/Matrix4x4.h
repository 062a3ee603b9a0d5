#pragma once
// 4x4 matrix with Unity's semantics: column-major storage, column vectors, OpenGL-style clip space.

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    // mRC is row R, column C; declared column by column.
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    // Zero matrix.
    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3)
        : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w),
          m01(column1.x), m11(column1.y), m21(column1.z), m31(column1.w),
          m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
          m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w) {}

    // Element at row, column (each 0..3); out-of-range indices throw std::out_of_range.
    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    // Element by column-major index 0..15 (row + column * 4).
    float& operator[](int index);
    float operator[](int index) const;

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity() {
        return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    }

    // Translation * rotation * scale.
    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& q, const Vector3& s);
    static Matrix4x4 Translate(const Vector3& vector);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& vector);
    // Maps the box to the -1..1 cube; the view looks down -z, so z = -zNear goes to -1 and z = -zFar to 1.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // fov is the vertical field of view in degrees; depth maps as in Ortho.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);

    friend Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
    friend Vector4 operator*(const Matrix4x4& lhs, const Vector4& vector);
    // Exact element-wise comparison.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

    // Full transform with the perspective divide.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform (the bottom row is ignored).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Rotation and scale only.
    Vector3 MultiplyVector(const Vector3& vector) const;

    // Zero matrix when the matrix is not invertible.
    Matrix4x4 inverse() const;
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    Matrix4x4 transpose() const;
    static Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
    float determinant() const;
    static float Determinant(const Matrix4x4& m) { return m.determinant(); }
    // Rotation of the upper 3x3 part with the scale taken out (a mirrored matrix flips x, as lossyScale).
    Quaternion rotation() const;
    // Lengths of the first three columns; x is negative when the matrix mirrors.
    Vector3 lossyScale() const;

    // Columns and rows 0..3; out-of-range indices throw std::out_of_range.
    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);

    // Four tab-separated rows, five decimals.
    std::string ToString() const;
};

}  // namespace engine
