/*
 * Does the arithmetic of rotations: conversions, products and smooth paths between orientations.
 * Axes, 4x4 matrices and yaw, pitch and roll all pass through a Matrix33 and the 3x3 conversions.
 * Slerp and Squad rest on SlerpExtraSpins, while Intermediate uses Log and Exp to prepare Squad's
 * control points. The rotation formulas expect length 1 and products do not restore it, so
 * rounding adds up over long chains until Normalize is called.
 */
#include "framework/objects/MyQuaternion.h"

#include "engine/base/Geometry.h"
#include "framework/extras/Matrix33.h"
#include "framework/objects/Angles.h"

#include <algorithm>

namespace verdantia {
namespace {

/// Rounding can push the cosine of two unit quaternions just past 1.
float AngleOfCosine(float cosine) {
    return std::acos(std::clamp(cosine, -1.0f, 1.0f));
}

void NormalizeDirection(Vector3& v) {
    const float length = Length(v);
    // A vector too short to have a reliable direction becomes the y axis, which avoids a division
    // by almost nothing.
    v = length > MyQuaternion::ms_fEpsilon ? v / length : Vector3{0, 1, 0};
}

} // namespace

// Set at compile time, so initialisers of other static objects can already use both constants.
constinit const MyQuaternion MyQuaternion::IDENTITY(1, 0, 0, 0);
constinit const MyQuaternion MyQuaternion::ZERO(0, 0, 0, 0);

void MyQuaternion::FromRotationMatrix(const Matrix33& m) {
    const float trace = m[0][0] + m[1][1] + m[2][2];
    // The trace of a rotation is 4w² - 1, so the root below is 2w. The identity has trace 3, root
    // 2 and w = 1. A positive trace keeps w above one half and the division well away from zero.
    if (trace > 0) {
        const float root = std::sqrt(trace + 1);
        *this = {root / 2, Vector3{m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]} * (0.5f / root)};
        return;
    }

    // The scalar part is small here, so start from the largest component of the vector part.
    int i = m[1][1] > m[0][0] ? 1 : 0;
    // The root is now twice the largest vector component. A half turn about z has the diagonal -1,
    // -1, 1: i is 2, the root is 2, and the result is z = 1 with w = 0.
    if (m[2][2] > m[i][i]) i = 2;
    const int j = (i + 1) % 3;
    const int k = (i + 2) % 3;
    const float root = std::sqrt(m[i][i] - m[j][j] - m[k][k] + 1);
    const float factor = 0.5f / root;
    float v[3];
    v[i] = root / 2;
    v[j] = (m[j][i] + m[i][j]) * factor;
    v[k] = (m[k][i] + m[i][k]) * factor;
    *this = {(m[k][j] - m[j][k]) * factor, v[0], v[1], v[2]};
}

void MyQuaternion::FromRotationMatrix(const Matrix44& matrix) {
    Matrix33 upper;
    // Only the upper left 3x3 part counts; a translation is dropped.
    for (int row = 0; row < 3; ++row) std::copy_n(matrix.m[row], 3, upper[row]);
    FromRotationMatrix(upper);
}

void MyQuaternion::ToRotationMatrix(Matrix33& matrix) const {
    // Each group is one column, the image of one axis under the rotation. ToAxes reads the same
    // columns back.
    matrix.FromAxes({1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)},
                    {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)},
                    {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)});
}

void MyQuaternion::ToRotationMatrix(Matrix44& matrix) const {
    Matrix33 upper;
    ToRotationMatrix(upper);
    // Clears what the copy does not reach, so that the matrix has no translation and its last row
    // is 0, 0, 0, 1.
    matrix = {};
    for (int row = 0; row < 3; ++row) std::copy_n(upper[row], 3, matrix.m[row]);
    matrix.m[3][3] = 1;
}

void MyQuaternion::FromAngleAxis(float angle, const Vector3& axis) {
    *this = {std::cos(angle / 2), axis * std::sin(angle / 2)};
}

void MyQuaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    // For a unit quaternion this is the sine of half the angle. At 0 there is no turn, so the x
    // axis serves as well as any other.
    const float length = Length(VectorPart());
    angle = length > 0 ? 2 * AngleOfCosine(w) : 0;
    axis = length > 0 ? VectorPart() / length : Vector3{1, 0, 0};
}

void MyQuaternion::FromAxes(const Vector3* axes) {
    FromAxes(axes[0], axes[1], axes[2]);
}

void MyQuaternion::FromAxes(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis) {
    Matrix33 matrix;
    matrix.FromAxes(xAxis, yAxis, zAxis);
    FromRotationMatrix(matrix);
}

void MyQuaternion::ToAxes(Vector3* axes) const {
    ToAxes(axes[0], axes[1], axes[2]);
}

void MyQuaternion::ToAxes(Vector3& xAxis, Vector3& yAxis, Vector3& zAxis) const {
    Matrix33 matrix;
    ToRotationMatrix(matrix);
    xAxis = matrix.GetColumn(0);
    yAxis = matrix.GetColumn(1);
    zAxis = matrix.GetColumn(2);
}

bool MyQuaternion::ToYawPitchRoll(float& yaw, float& pitch, float& roll, bool inDegrees, bool wrapped) const {
    Matrix33 matrix;
    ToRotationMatrix(matrix);
    const bool isUnique = matrix.ToEulerAnglesYXZ(yaw, pitch, roll);
    if (inDegrees && wrapped) {
        for (float* angle : {&yaw, &pitch, &roll}) *angle = WrapDegrees(*angle);
    }
    return isUnique;
}

void MyQuaternion::GetRotationTo(Vector3& from, Vector3& to) {
    NormalizeDirection(from);
    NormalizeDirection(to);
    const float cosine = verdantia::Dot(from, to);
    if (cosine >= 1) {
        *this = IDENTITY;
        return;
    }
    // The length of the sum is sqrt(2 (1 + cosine)), without that form's cancellation for opposed directions.
    const float sum = Length(from + to);
    // Opposed directions have no single shortest turn, so a half turn about some perpendicular is
    // taken. Otherwise the cross product over the sum has the sine of half the angle as its
    // length: from x to y the sum is 1.414, and both w and z come out as 0.707.
    if (sum < ms_fEpsilon)
        *this = {0, AnyPerpendicular(from)};
    else
        *this = {sum / 2, Cross(from, to) / sum};
}

void MyQuaternion::SetRotateXYZ(float aboutX, float aboutY, float aboutZ) {
    // In the product below the rightmost factor acts first: a vector is turned about z, then x,
    // then y.
    MyQuaternion pitch, yaw, roll;
    pitch.SetRotateX(aboutX);
    yaw.SetRotateY(aboutY);
    roll.SetRotateZ(aboutZ);
    *this = yaw * pitch * roll;
}

// The cross product makes the order matter: `p * q` rotates by `q` first and then by `p`.
MyQuaternion MyQuaternion::operator*(const MyQuaternion& q) const {
    const Vector3 u = VectorPart();
    const Vector3 v = q.VectorPart();
    return {w * q.w - verdantia::Dot(u, v), v * w + u * q.w + Cross(u, v)};
}

// Two cross products replace the full product with the quaternion and its inverse, which holds
// only at length 1. A quarter turn about z takes (1, 0, 0) to (1, 0, 0) + (0, 1, 0) + (-1, 0, 0) =
// (0, 1, 0).
Vector3 MyQuaternion::operator*(const Vector3& v) const {
    const Vector3 uv = Cross(VectorPart(), v);
    return v + uv * (2 * w) + Cross(VectorPart(), uv) * 2;
}

// A zero quaternion has no direction to keep, so it becomes the identity.
void MyQuaternion::Normalize() {
    const float magnitude = Magnitude();
    *this = magnitude > 0 ? *this * (1 / magnitude) : IDENTITY;
}

MyQuaternion MyQuaternion::Inverse() const {
    const float norm = Norm();
    // Dividing by the squared length makes the product with the original 1: length 2 gives an
    // inverse of length one half. Zero has no inverse and yields ZERO.
    return norm > 0 ? UnitInverse() * (1 / norm) : ZERO;
}

MyQuaternion MyQuaternion::Exp() const {
    const float angle = Length(VectorPart());
    const float sine = std::sin(angle);
    // The scalar part is ignored. For tiny angles sine over angle tends to 1, which also stands in
    // for 0 / 0.
    return {std::cos(angle), VectorPart() * (std::abs(sine) >= ms_fEpsilon ? sine / angle : 1)};
}

MyQuaternion MyQuaternion::Log() const {
    const float angle = AngleOfCosine(w);
    const float sine = std::sin(angle);
    return {0, VectorPart() * (std::abs(sine) >= ms_fEpsilon ? angle / sine : 1)};
}

MyQuaternion MyQuaternion::Slerp(float t, const MyQuaternion& p, const MyQuaternion& q) {
    return SlerpExtraSpins(t, p, q, 0);
}

MyQuaternion MyQuaternion::SlerpExtraSpins(float t, const MyQuaternion& p, const MyQuaternion& q, int spins) {
    const float angle = AngleOfCosine(p.Dot(q));
    // Nearly equal ends would divide by a sine near 0 below. Extra spins are dropped in this case
    // as well.
    if (angle < ms_fEpsilon) return p;

    // Half a circle among quaternions is a full turn in space. With one spin and t = 1 the result
    // is `-q`, the same rotation as `q`.
    const float travelled = t * angle + kPi * static_cast<float>(spins) * t;
    if (kPi - angle < ms_fEpsilon) {
        // Every great circle joins opposite quaternions: take one.
        const MyQuaternion perpendicular(-p.x, p.w, -p.z, p.y);
        return p * std::cos(travelled) + perpendicular * std::sin(travelled);
    }
    return (p * std::sin(angle - travelled) + q * std::sin(travelled)) * (1 / std::sin(angle));
}

MyQuaternion MyQuaternion::Squad(float t, const MyQuaternion& p, const MyQuaternion& a, const MyQuaternion& b,
                                 const MyQuaternion& q) {
    // The outer weight is 0 at both ends and peaks at 0.5 halfway, so the curve starts at `p` and
    // ends at `q` while `a` and `b` only pull on the middle.
    return Slerp(2 * t * (1 - t), Slerp(t, p, q), Slerp(t, a, b));
}

void MyQuaternion::Intermediate(const MyQuaternion& q0, const MyQuaternion& q1, const MyQuaternion& q2, MyQuaternion& a,
                                MyQuaternion& b) {
    // Compares the turn into `q1` with the turn out of it, which takes unit quaternions. Equal
    // turns give no bend, and both control points fall on `q1`; otherwise they lie on opposite
    // sides of it.
    const MyQuaternion bend = ((q0.UnitInverse() * q1).Log() - (q1.UnitInverse() * q2).Log()) * 0.25f;
    a = q1 * bend.Exp();
    b = q1 * (-bend).Exp();
}

} // namespace verdantia
