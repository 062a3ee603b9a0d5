/*
 * Checks the matrix type against results that can be worked out another way: storage order,
 * composition from position, rotation and scale, inversion, the two projections and the product.
 * One table of transforms feeds the composition, inverse and extraction tests, so a new row has to
 * hold in all three. Results that went through trigonometry or division are compared within a
 * tolerance by two helpers that print both sides on failure. The storage and product tests compare
 * single floats exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/math/Matrix4x4.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

namespace {

::testing::AssertionResult NearPoint(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    // A NaN component fails its comparison, so a NaN point is reported as a mismatch.
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.ToString() << " != " << b.ToString();
}

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tol = 1e-4f) {
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(a[i] - b[i]) > tol)
            return ::testing::AssertionFailure() << "element " << i << "\n" << a.ToString() << "vs\n" << b.ToString();
    }
    return ::testing::AssertionSuccess();
}

struct TrsCase {
    Vector3 pos, euler, scale;
};

// Scales must be non-zero because the inverse test uses each row. The mirrored row has its sign on
// x: a matrix shows that it mirrors but not along which axis, and the extraction test expects the
// sign back where the table put it.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {10, 20, 30}, {2, 2, 2}},
    {{-5, 0.5f, 100}, {90, 45, 0}, {0.5f, 3, 1}},
    {{0, -7, 2}, {-30, 200, 75}, {1, 1, 4}},
    {{3, 3, 3}, {15, -60, 5}, {-1, 2, 1}},  // mirrored
};

}  // namespace

TEST(Matrix4x4Test, StorageIsColumnMajor) {
    Matrix4x4 m = Matrix4x4::Translate(Vector3(7, 8, 9));
    EXPECT_EQ(m.m03, 7.0f);
    EXPECT_EQ(m(1, 3), 8.0f);
    // The flat index is row + 4 * column, so 2 + 4 * 3 = 14. Row-major storage would put this
    // element at 11.
    EXPECT_EQ(m[14], 9.0f);  // row 2, column 3
    m(3, 0) = 5.0f;
    EXPECT_EQ(m.m30, 5.0f);
    EXPECT_EQ(m[3], 5.0f);
    EXPECT_EQ(m.GetColumn(3).x, 7.0f);
    EXPECT_EQ(m.GetRow(0).w, 7.0f);
    m.SetRow(2, Vector4(1, 2, 3, 4));
    EXPECT_EQ(m.m21, 2.0f);
    // This also replaces m21, which the row write had set to 2, with 7, so the check of m21 has to
    // come first.
    m.SetColumn(1, Vector4(5, 6, 7, 8));
    EXPECT_EQ(m.m31, 8.0f);
    EXPECT_THROW(m(4, 0), std::out_of_range);
    EXPECT_THROW(m[16], std::out_of_range);
    EXPECT_THROW(m.GetColumn(-1), std::out_of_range);
    EXPECT_THROW(m.SetRow(4, Vector4()), std::out_of_range);
    EXPECT_EQ(Matrix4x4(), Matrix4x4::Zero());
}

TEST(Matrix4x4Test, TrsMatchesScaleThenRotateThenTranslate) {
    for (const TrsCase& c : kTrsCases) {
        Quaternion q = Quaternion::Euler(c.euler);
        Matrix4x4 m = Matrix4x4::TRS(c.pos, q, c.scale);
        EXPECT_TRUE(NearMatrix(m, Matrix4x4::Translate(c.pos) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale)));
        Vector3 p(0.3f, -1.2f, 2.0f);
        EXPECT_TRUE(NearPoint(m.MultiplyPoint3x4(p), q * Vector3::Scale(c.scale, p) + c.pos));
        // The bottom row of such a matrix is 0, 0, 0, 1, so the divide by w in MultiplyPoint is a
        // divide by 1 and both calls agree.
        EXPECT_TRUE(NearPoint(m.MultiplyPoint(p), m.MultiplyPoint3x4(p)));
        // A direction has no position, so the expected value leaves out c.pos.
        EXPECT_TRUE(NearPoint(m.MultiplyVector(p), q * Vector3::Scale(c.scale, p)));
        Vector4 h = m * Vector4(p.x, p.y, p.z, 1.0f);
        EXPECT_TRUE(NearPoint(Vector3(h.x, h.y, h.z), m.MultiplyPoint3x4(p)));
        EXPECT_FLOAT_EQ(h.w, 1.0f);
    }
}

TEST(Matrix4x4Test, TrsTimesInverseIsIdentity) {
    for (const TrsCase& c : kTrsCases) {
        Matrix4x4 m = Matrix4x4::TRS(c.pos, Quaternion::Euler(c.euler), c.scale);
        EXPECT_TRUE(NearMatrix(m * m.inverse(), Matrix4x4::Identity())) << c.euler.ToString();
        EXPECT_TRUE(NearMatrix(Matrix4x4::Inverse(m) * m, Matrix4x4::Identity())) << c.euler.ToString();
        // Rotation has determinant 1 and translation adds nothing, so the product of the scales
        // remains: 0.5 * 3 * 1 = 1.5 for the third row, -1 * 2 * 1 = -2 for the mirrored one.
        EXPECT_NEAR(m.determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-3f);
    }
    // Perspective matrices invert too.
    Matrix4x4 p = Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000);
    EXPECT_TRUE(NearMatrix(p * p.inverse(), Matrix4x4::Identity(), 1e-3f));
    // A singular matrix gives the zero matrix.
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::Zero());
    EXPECT_EQ(Matrix4x4::Zero().determinant(), 0.0f);
}

TEST(Matrix4x4Test, TransposeSwapsRowsAndColumns) {
    Matrix4x4 m;
    // Sixteen different values, so an element that lands in the wrong place can't go unnoticed.
    for (int i = 0; i < 16; ++i) m[i] = static_cast<float>(i);
    Matrix4x4 t = m.transpose();
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_EQ(t(r, c), m(c, r));
    }
    EXPECT_EQ(Matrix4x4::Transpose(t), m);
}

TEST(Matrix4x4Test, PerspectiveMapsFrustumToClipCube) {
    const float fov = 90.0f, aspect = 2.0f, n = 1.0f, f = 101.0f;
    Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, n, f);
    // The camera looks down -z; the near plane maps to -1, the far plane to +1.
    EXPECT_TRUE(NearPoint(p.MultiplyPoint(Vector3(0, 0, -n)), Vector3(0, 0, -1)));
    EXPECT_TRUE(NearPoint(p.MultiplyPoint(Vector3(0, 0, -f)), Vector3(0, 0, 1), 1e-3f));
    // tan(45 deg) = 1: the top edge at depth d is at y = d, the right edge at x = aspect * d.
    EXPECT_TRUE(NearPoint(p.MultiplyPoint(Vector3(2, 1, -1)), Vector3(1, 1, -1)));
    // At depth 10 the edges are at y = 10 and x = 2 * 10 = 20, so this is the lower left corner.
    // Its z must equal that of the point on the axis, as depth doesn't depend on x or y.
    EXPECT_TRUE(NearPoint(p.MultiplyPoint(Vector3(-20, -10, -10)), Vector3(-1, -1, p.MultiplyPoint(Vector3(0, 0, -10)).z)));
    Vector4 clip = p * Vector4(0, 0, -10, 1);
    // Clip w is -z, the distance in front of the camera, and is what MultiplyPoint divides by.
    EXPECT_FLOAT_EQ(clip.w, 10.0f);
}

TEST(Matrix4x4Test, OrthoMapsBoxToClipCube) {
    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 0.5f, 10.5f);
    EXPECT_TRUE(NearPoint(o.MultiplyPoint(Vector3(-4, -3, -0.5f)), Vector3(-1, -1, -1)));
    EXPECT_TRUE(NearPoint(o.MultiplyPoint(Vector3(4, 3, -10.5f)), Vector3(1, 1, 1)));
    EXPECT_TRUE(NearPoint(o.MultiplyPoint(Vector3(0, 0, -5.5f)), Vector3(0, 0, 0)));
    Matrix4x4 screen = Matrix4x4::Ortho(0, 800, 0, 600, -1, 1);
    // x 400 is the middle of 0..800 and gives 0; y 150 of 600 gives 2 * 150 / 600 - 1 = -0.5.
    EXPECT_TRUE(NearPoint(screen.MultiplyPoint(Vector3(400, 150, 0)), Vector3(0, -0.5f, 0)));
}

TEST(Matrix4x4Test, RotationAndLossyScaleExtraction) {
    for (const TrsCase& c : kTrsCases) {
        Quaternion q = Quaternion::Euler(c.euler);
        Matrix4x4 m = Matrix4x4::TRS(c.pos, q, c.scale);
        Vector3 s = m.lossyScale();
        EXPECT_TRUE(NearPoint(s, c.scale)) << c.euler.ToString();
        // Rebuilding from the extracted parts gives the same matrix.
        EXPECT_TRUE(NearMatrix(Matrix4x4::TRS(c.pos, m.rotation(), s), m)) << c.euler.ToString();
    }
    EXPECT_TRUE(Matrix4x4::Identity().rotation() == Quaternion::Identity());
}

// Each element is a row-by-column sum taken in order from +0: exact against a plain loop over
// the indices, and +0 where every product is -0.
TEST(Matrix4x4Test, ProductIsTheOrderedRowColumnSum) {
    Matrix4x4 a, b;
    for (int i = 0; i < 16; ++i) {
        a[i] = 0.1f * static_cast<float>(i) - 0.7f;
        // 5 and 16 share no factor, so i * 5 % 16 takes each value 0..15 once, in shuffled order.
        // Both matrices hold positive and negative values.
        b[i] = 1.3f - 0.17f * static_cast<float>(i * 5 % 16);
    }
    const Matrix4x4 r = a * b;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            // Float addition isn't associative, so adding the products in another order could
            // change the last bit and fail the exact comparison.
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
            EXPECT_EQ(r(row, col), sum) << row << "," << col;
        }

    Matrix4x4 negative;
    for (int i = 0; i < 16; ++i) negative[i] = -1.0f;
    const Matrix4x4 zero = negative * Matrix4x4::Zero();
    // -0 == +0 is true, so only the sign bit can tell them apart. A sum that began with the first
    // product, -1 * 0 = -0, would stay at -0.
    for (int i = 0; i < 16; ++i) EXPECT_FALSE(std::signbit(zero[i])) << i;
}
