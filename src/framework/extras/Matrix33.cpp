#include "framework/extras/Matrix33.h"

namespace verdantia {
namespace {

/// What is left of a vector below this share of its length is rounding noise, not a direction.
constexpr float kDependence = 1e-5f;

Vector3 PerpendicularToBoth(const Vector3& a, const Vector3& b) {
    const Vector3 normal = Cross(a, b);
    const float length = Length(normal);
    if (length > kDependence * Length(a) * Length(b)) return normal / length;
    return AnyPerpendicular(Length(a) > Length(b) ? a : b);
}

float QuotientOrZero(float dividend, float divisor) {
    return divisor != 0 ? dividend / divisor : 0;
}

} // namespace

constinit const Matrix33 Matrix33::ZERO;
constinit const Matrix33 Matrix33::IDENTITY(1, 0, 0, 0, 1, 0, 0, 0, 1);

Matrix33::Matrix33(const float rows[3][3]) {
    for (int i = 0; i < 9; ++i) entries[i] = rows[i / 3][i % 3];
}

Vector3 Matrix33::GetColumn(int column) const {
    return {entries[column], entries[3 + column], entries[6 + column]};
}

void Matrix33::SetColumn(int column, const Vector3& v) {
    entries[column] = v.x;
    entries[3 + column] = v.y;
    entries[6 + column] = v.z;
}

void Matrix33::FromAxes(const Vector3& x, const Vector3& y, const Vector3& z) {
    SetColumn(0, x);
    SetColumn(1, y);
    SetColumn(2, z);
}

Matrix33 Matrix33::operator+(const Matrix33& other) const {
    Matrix33 sum = *this;
    for (int i = 0; i < 9; ++i) sum.entries[i] += other.entries[i];
    return sum;
}

Matrix33 Matrix33::operator-(const Matrix33& other) const {
    return *this + -other;
}

Matrix33 Matrix33::operator-() const {
    return *this * -1.0f;
}

Matrix33 Matrix33::operator*(const Matrix33& other) const {
    Matrix33 product;
    for (int column = 0; column < 3; ++column) product.SetColumn(column, *this * other.GetColumn(column));
    return product;
}

Vector3 Matrix33::operator*(const Vector3& column) const {
    return GetColumn(0) * column.x + GetColumn(1) * column.y + GetColumn(2) * column.z;
}

Matrix33 Matrix33::operator*(float factor) const {
    Matrix33 product = *this;
    for (float& entry : product.entries) entry *= factor;
    return product;
}

Vector3 operator*(const Vector3& row, const Matrix33& matrix) {
    return matrix.Transpose() * row;
}

Matrix33 operator*(float factor, const Matrix33& matrix) {
    return matrix * factor;
}

void Matrix33::TensorProduct(const Vector3& u, const Vector3& v, Matrix33& out) {
    out.FromAxes(u * v.x, u * v.y, u * v.z);
}

Matrix33 Matrix33::Transpose() const {
    const Matrix33& m = *this;
    return {m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2], m[2][2]};
}

float Matrix33::Determinant() const {
    const Matrix33 rows = Transpose();
    return Dot(rows.GetColumn(0), Cross(rows.GetColumn(1), rows.GetColumn(2)));
}

bool Matrix33::Inverse(Matrix33& out, float tolerance) const {
    const float determinant = Determinant();
    const Matrix33 rows = Transpose();
    for (int i = 0; i < 3; ++i) out.SetColumn(i, Cross(rows.GetColumn((i + 1) % 3), rows.GetColumn((i + 2) % 3)));
    if (std::abs(determinant) <= tolerance) return false;
    out = out * (1 / determinant);
    return true;
}

Matrix33 Matrix33::Inverse(float tolerance) const {
    Matrix33 inverse;
    Inverse(inverse, tolerance);
    return inverse;
}

void Matrix33::Orthonormalize() {
    for (int i = 0; i < 3; ++i) {
        const Vector3 column = GetColumn(i);
        Vector3 rest = column;
        for (int done = 0; done < i; ++done) rest = rest - GetColumn(done) * Dot(GetColumn(done), column);

        const float length = Length(rest);
        if (length > kDependence * Length(column))
            SetColumn(i, rest / length);
        else
            SetColumn(i, PerpendicularToBoth(GetColumn((i + 1) % 3), GetColumn((i + 2) % 3)));
    }
}

void Matrix33::QDUDecomposition(Matrix33& Q, Vector3& D, Vector3& U) const {
    Matrix33 rotation = *this;
    rotation.Orthonormalize();
    if (rotation.Determinant() < 0) rotation = -rotation;

    const Matrix33 upper = rotation.Transpose() * *this;
    Q = rotation;
    D = {upper[0][0], upper[1][1], upper[2][2]};
    U = {QuotientOrZero(upper[0][1], D.x), QuotientOrZero(upper[0][2], D.x), QuotientOrZero(upper[1][2], D.y)};
}

} // namespace verdantia
