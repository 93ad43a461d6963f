/// A 3x3 matrix for rotations and small linear algebra. Vectors are columns and angles are radians.
#pragma once

#include "framework/objects/Vector3.h"

#include <array>

namespace verdantia {

class Matrix33 {
public:
    static constexpr float EPSILON = 1e-6f;
    static constexpr float ms_fSvdEpsilon = 1e-4f;
    static constexpr int ms_iSvdMaxIterations = 32;
    static const Matrix33 ZERO;
    static const Matrix33 IDENTITY;

    constexpr Matrix33() = default;
    explicit Matrix33(const float rows[3][3]);
    constexpr Matrix33(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
                       float m22)
        : entries{m00, m01, m02, m10, m11, m12, m20, m21, m22} {}

    float* operator[](int row) { return &entries[3 * row]; }
    const float* operator[](int row) const { return &entries[3 * row]; }
    /// The nine entries, row by row.
    explicit operator float*() { return entries.data(); }
    Vector3 GetColumn(int column) const;
    void SetColumn(int column, const Vector3& v);
    void FromAxes(const Vector3& x, const Vector3& y, const Vector3& z);

    bool operator==(const Matrix33&) const = default;
    Matrix33 operator+(const Matrix33& other) const;
    Matrix33 operator-(const Matrix33& other) const;
    Matrix33 operator-() const;
    Matrix33 operator*(const Matrix33& other) const;
    Vector3 operator*(const Vector3& column) const;
    Matrix33 operator*(float factor) const;
    static void TensorProduct(const Vector3& u, const Vector3& v, Matrix33& out);

    Matrix33 Transpose() const;
    float Determinant() const;
    /// False, with the adjugate left in `out`, when the determinant is within `tolerance` of 0.
    bool Inverse(Matrix33& out, float tolerance = EPSILON) const;
    Matrix33 Inverse(float tolerance = EPSILON) const;

    /// Gram-Schmidt on the columns. A column that depends on the earlier ones becomes a perpendicular of the others.
    void Orthonormalize();
    /// this = Q * diag(D) * U, with Q a rotation and U unit upper triangular, given as (U01, U02, U12).
    void QDUDecomposition(Matrix33& Q, Vector3& D, Vector3& U) const;

    /// this = L * diag(S) * R, with L and R orthogonal and S not negative and not sorted.
    void SingularValueDecomposition(Matrix33& L, Vector3& S, Matrix33& R) const;
    void SingularValueComposition(const Matrix33& L, const Vector3& S, const Matrix33& R);
    /// Makes A upper bidiagonal, so that L * A * R is the matrix it was.
    static void Bidiagonalize(Matrix33& A, Matrix33& L, Matrix33& R);
    /// Brings a bidiagonal A closer to diagonal, keeping L * A * R.
    static void GolubKahanStep(Matrix33& A, Matrix33& L, Matrix33& R);
    /// The largest singular value.
    float SpectralNorm() const;
    /// The largest root of x^3 + c[2] x^2 + c[1] x + c[0], whose roots must all be real.
    static float MaxCubicRoot(const float c[3]);

    /// The values come unsorted, the vectors as a right-handed set. False when the iteration does not settle.
    bool EigenSolveSymmetric(float values[3], Vector3 vectors[3]) const;
    /// Reduces this symmetric matrix to the two bands and replaces it by the transform that does so.
    void Tridiagonal(float diagonal[3], float subdiagonal[3]);
    /// Turns the diagonal into the eigenvalues and accumulates the rotations in this matrix.
    bool QLAlgorithm(float diagonal[3], float subdiagonal[3]);

    void ToAxisAngle(Vector3& axis, float& angle) const;
    /// The axis must have length 1.
    void FromAxisAngle(const Vector3& axis, float angle);

    /// Each returns false at gimbal lock, where the angles are not unique and `third` is given as 0.
    bool ToEulerAnglesXYZ(float& first, float& second, float& third) const;
    bool ToEulerAnglesXZY(float& first, float& second, float& third) const;
    bool ToEulerAnglesYXZ(float& first, float& second, float& third) const;
    bool ToEulerAnglesYZX(float& first, float& second, float& third) const;
    bool ToEulerAnglesZXY(float& first, float& second, float& third) const;
    bool ToEulerAnglesZYX(float& first, float& second, float& third) const;

    /// Each sets the product of the three rotations, in the order of its name.
    void FromEulerAnglesXYZ(float first, float second, float third);
    void FromEulerAnglesXZY(float first, float second, float third);
    void FromEulerAnglesYXZ(float first, float second, float third);
    void FromEulerAnglesYZX(float first, float second, float third);
    void FromEulerAnglesZXY(float first, float second, float third);
    void FromEulerAnglesZYX(float first, float second, float third);

private:
    std::array<float, 9> entries{};
};

/// The vector as a row, times the matrix.
Vector3 operator*(const Vector3& row, const Matrix33& matrix);
Matrix33 operator*(float factor, const Matrix33& matrix);

} // namespace verdantia
