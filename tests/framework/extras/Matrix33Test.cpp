/*
 * Tests 3x3 matrix algebra mainly by rebuilding: a matrix is factored or turned into angles, put
 * together again and compared with the original. One shared sample set feeds the inverse, the
 * decompositions, the eigenvectors and the axis and angle test, so singular and degenerate inputs
 * are covered as well. Small matrices worked out by hand fix what rebuilding can't show, such as
 * the side a vector is multiplied on and the signs of the factors.
 */
#include "framework/extras/Matrix33.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <random>
#include <vector>

namespace verdantia {

// Must stay outside the unnamed namespace: GoogleTest finds it through the namespace of Matrix33,
// and that lookup ignores unnamed namespaces nested in it.
void PrintTo(const Matrix33& m, std::ostream* out) {
    for (int row = 0; row < 3; ++row) *out << "(" << m[row][0] << ", " << m[row][1] << ", " << m[row][2] << ")";
}

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Written so that a NaN is near nothing.
bool Near(const Matrix33& a, const Matrix33& b, float tolerance) {
    for (int i = 0; i < 9; ++i) {
        if (!(std::abs(a[i / 3][i % 3] - b[i / 3][i % 3]) <= tolerance)) return false;
    }
    return true;
}

// Reflections pass too, so tests that need a rotation also check that the determinant is 1.
bool IsOrthogonal(const Matrix33& m) {
    return Near(m * m.Transpose(), Matrix33::IDENTITY, 1e-3f);
}

/// Random matrices of rank 3, 2 and 1, then every matrix of -1, 0 and 1: all patterns of zeros and of dependence.
std::vector<Matrix33> Samples() {
    // The fixed seed repeats the same samples on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> entry(-1, 1);
    const auto vector = [&] { return Vector3{entry(random), entry(random), entry(random)}; };

    std::vector<Matrix33> samples;
    for (int i = 0; i < 500; ++i) {
        const Vector3 a = vector(), b = vector();
        samples.emplace_back().FromAxes(a, b, vector());
        // The third axis is a combination of the first two, which limits the rank to 2.
        samples.emplace_back().FromAxes(a, b, a * entry(random) + b * entry(random));
        Matrix33::TensorProduct(a, b, samples.emplace_back());
    }
    // 19683 is 3 to the power of 9, one code for each way to fill nine entries with three values.
    for (int code = 0; code < 19683; ++code) {
        Matrix33& m = samples.emplace_back();
        // The base-3 digits of the code, lowest first, become the entries less 1: code 5 has the
        // digits 2, 1, 0 and so on, giving 1, 0, -1 and then only -1.
        for (int i = 0, digits = code; i < 9; ++i, digits /= 3) m[i / 3][i % 3] = static_cast<float>(digits % 3 - 1);
    }
    return samples;
}

TEST(Matrix33, ProductsTakeRowsAndColumnsTheRightWayRound) {
    // With 9 as the last entry the determinant would be 0; the 10 makes it -3.
    const Matrix33 m(1, 2, 3, 4, 5, 6, 7, 8, 10);
    const Vector3 v{1, 0, -1};
    // This takes the first column less the third, and the next line the first row less the third.
    EXPECT_EQ(m * v, (Vector3{-2, -2, -3}));
    EXPECT_EQ(v * m, (Vector3{-6, -6, -7}));
    EXPECT_EQ(m * Matrix33(0, 1, 0, 1, 0, 0, 0, 0, 2), Matrix33(2, 1, 6, 5, 4, 12, 8, 7, 20));
    EXPECT_EQ(m.Determinant(), -3);

    Matrix33 product;
    Matrix33::TensorProduct({1, 2, 3}, {4, 5, 6}, product);
    EXPECT_EQ(product, Matrix33(4, 5, 6, 8, 10, 12, 12, 15, 18));
}

TEST(Matrix33, InverseUndoesARegularMatrixAndLeavesTheAdjugateOfASingularOne) {
    for (const Matrix33& m : Samples()) {
        // The inverse grows as the determinant shrinks, so rounding errors near zero would exceed
        // the tolerance.
        if (std::abs(m.Determinant()) < 0.05f) continue;
        ASSERT_PRED3(Near, m * m.Inverse(), Matrix33::IDENTITY, 1e-4f);
    }
    Matrix33 adjugate;
    EXPECT_FALSE(Matrix33(1, 2, 3, 4, 5, 6, 0, 0, 0).Inverse(adjugate));
    // The call returns false but still writes the undivided adjugate. Its last column is the cross
    // product of the first two rows, {-3, 6, -3}.
    EXPECT_EQ(adjugate, Matrix33(0, 0, -3, 0, 0, 6, 0, 0, -3));
}

TEST(Matrix33, QDUFactorsEveryMatrixAboutARotation) {
    for (const Matrix33& m : Samples()) {
        Matrix33 Q;
        Vector3 D, U;
        m.QDUDecomposition(Q, D, U);
        ASSERT_NEAR(Q.Determinant(), 1, 1e-3) << testing::PrintToString(m);
        ASSERT_PRED1(IsOrthogonal, Q);
        // This is D times U multiplied out: U has ones on its diagonal and x, y, z above it, and
        // each row is scaled by its entry of D.
        ASSERT_PRED3(Near, Q * Matrix33(D.x, D.x * U.x, D.x * U.y, 0, D.y, D.y * U.z, 0, 0, D.z), m, 1e-3f);
    }
}

TEST(Matrix33, SingularValuesRebuildEveryMatrixAndTheLargestIsItsNorm) {
    for (const Matrix33& m : Samples()) {
        Matrix33 L, R, rebuilt;
        Vector3 S;
        m.SingularValueDecomposition(L, S, R);
        rebuilt.SingularValueComposition(L, S, R);
        ASSERT_PRED3(Near, rebuilt, m, 1e-3f);
        ASSERT_TRUE(IsOrthogonal(L) && IsOrthogonal(R)) << testing::PrintToString(m);
        ASSERT_GE(std::min({S.x, S.y, S.z}), 0);
        // The singular values come in no fixed order, so the largest has to be picked out.
        ASSERT_NEAR(m.SpectralNorm(), std::max({S.x, S.y, S.z}), 5e-3) << testing::PrintToString(m);
    }
}

TEST(Matrix33, SingularValuesComeUnsortedWithTheSignsOfTheReflections) {
    Matrix33 L, R;
    Vector3 S;
    Matrix33(3, 0, 0, 0, -2, 0, 0, 0, 1).SingularValueDecomposition(L, S, R);
    EXPECT_EQ(S, (Vector3{3, 2, 1}));
    // The values are never negative, so the sign of -2 moves into the factors: -1 * 3 * -1 = 3 and
    // -1 * 2 * 1 = -2.
    EXPECT_EQ(L, Matrix33(-1, 0, 0, 0, -1, 0, 0, 0, 1));
    EXPECT_EQ(R, Matrix33(-1, 0, 0, 0, 1, 0, 0, 0, 1));
}

TEST(Matrix33, SpectralNormFindsTheLargestRootWhenASmallerOneIsNearer) {
    // The singular values are 7, 5 and 1. The transpose times the matrix has 25 all along its
    // diagonal, which is itself a root, while the one wanted is 49.
    EXPECT_NEAR(Matrix33(3, 4, 0, 4, 3, 0, 0, 0, 5).SpectralNorm(), 7, 1e-4);
    EXPECT_EQ(Matrix33::ZERO.SpectralNorm(), 0);
}

TEST(Matrix33, EigenvectorsOfSymmetricMatricesAreARightHandedBasis) {
    for (const Matrix33& sample : Samples()) {
        // Adding the transpose makes any sample symmetric.
        const Matrix33 m = sample + sample.Transpose();
        float values[3];
        Vector3 vectors[3];
        ASSERT_TRUE(m.EigenSolveSymmetric(values, vectors)) << testing::PrintToString(m);

        Matrix33 basis, rebuilt;
        basis.FromAxes(vectors[0], vectors[1], vectors[2]);
        // The composition only multiplies, so it also serves for eigenvalues, which may be
        // negative.
        rebuilt.SingularValueComposition(basis, {values[0], values[1], values[2]}, basis.Transpose());
        ASSERT_PRED3(Near, rebuilt, m, 1e-4f);
        ASSERT_NEAR(basis.Determinant(), 1, 1e-4);
    }
}

TEST(Matrix33, AxisAndAngleRebuildTheRotationUpToAHalfTurn) {
    for (const Matrix33& sample : Samples()) {
        const Vector3 direction = sample.GetColumn(0);
        // A zero column has no direction and can't be normalised.
        if (Length(direction) == 0) continue;
        for (float turn : {0.0f, 0.7f, 2.5f, kPi - 0.0004f, kPi}) {
            Matrix33 rotation, rebuilt;
            rotation.FromAxisAngle(direction / Length(direction), turn);
            Vector3 axis;
            float angle;
            rotation.ToAxisAngle(axis, angle);
            rebuilt.FromAxisAngle(axis, angle);
            // At a half turn, an axis and its opposite describe the same rotation, so the matrices
            // are compared and not the axes or angles.
            ASSERT_PRED3(Near, rebuilt, rotation, 5e-3f);
        }
    }
}

TEST(Matrix33, EulerAnglesRoundTripInEveryOrderAndAtGimbalLock) {
    constexpr Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    // Each row pairs a conversion with its reverse and lists the axes in the order of the angles;
    // the matrix is their product from left to right.
    const struct {
        void (Matrix33::*from)(float, float, float);
        bool (Matrix33::*to)(float&, float&, float&) const;
        Vector3 axes[3];
    } orders[] = {
        {&Matrix33::FromEulerAnglesXYZ, &Matrix33::ToEulerAnglesXYZ, {x, y, z}},
        {&Matrix33::FromEulerAnglesXZY, &Matrix33::ToEulerAnglesXZY, {x, z, y}},
        {&Matrix33::FromEulerAnglesYXZ, &Matrix33::ToEulerAnglesYXZ, {y, x, z}},
        {&Matrix33::FromEulerAnglesYZX, &Matrix33::ToEulerAnglesYZX, {y, z, x}},
        {&Matrix33::FromEulerAnglesZXY, &Matrix33::ToEulerAnglesZXY, {z, x, y}},
        {&Matrix33::FromEulerAnglesZYX, &Matrix33::ToEulerAnglesZYX, {z, y, x}},
    };
    for (const auto& [from, to, axes] : orders) {
        Matrix33 m, a, b, c;
        (m.*from)(0.3f, -0.5f, 1.1f);
        a.FromAxisAngle(axes[0], 0.3f);
        b.FromAxisAngle(axes[1], -0.5f);
        c.FromAxisAngle(axes[2], 1.1f);
        EXPECT_PRED3(Near, m, a * b * c, 1e-6f);

        Vector3 angles;
        EXPECT_TRUE((m.*to)(angles.x, angles.y, angles.z));
        // The middle angle lies within a quarter turn either way, so the same three angles must
        // come back.
        EXPECT_LT(Length(angles - Vector3{0.3f, -0.5f, 1.1f}), 1e-5f);

        for (float lock : {kPi / 2, -kPi / 2}) {
            (m.*from)(0.4f, lock, 0.2f);
            // As rounding may leave it: the sine a little over 1.
            EXPECT_FALSE(((m * 1.000001f).*to)(angles.x, angles.y, angles.z));
            // At gimbal lock the first and third angles turn about the same line. The third is set
            // to 0 and the first takes up the whole turn, so only the rebuilt matrix can be
            // compared.
            EXPECT_EQ(angles.z, 0);
            (a.*from)(angles.x, angles.y, angles.z);
            EXPECT_PRED3(Near, a, m, 1e-5f);
        }
    }
}

} // namespace
} // namespace verdantia
