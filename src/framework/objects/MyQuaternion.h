/// A quaternion for rotations in space. Matrices take column vectors and angles are radians.
#pragma once

#include "framework/objects/Vector3.h"

namespace verdantia {

class Matrix33;

struct Matrix44 {
    float m[4][4] = {};
};

class MyQuaternion {
public:
    static constexpr float ms_fEpsilon = 0.001f;
    static const MyQuaternion IDENTITY;
    static const MyQuaternion ZERO;

    float w = 1;
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr MyQuaternion() = default;
    constexpr MyQuaternion(float w, float x, float y, float z) : w(w), x(x), y(y), z(z) {}

    void FromRotationMatrix(const Matrix33& m);
    void FromRotationMatrix(const Matrix44& matrix);
    void ToRotationMatrix(Matrix33& matrix) const;
    void ToRotationMatrix(Matrix44& matrix) const;
    /// The axis is taken as it is, so it must have length 1.
    void FromAngleAxis(float angle, const Vector3& axis);
    void ToAngleAxis(float& angle, Vector3& axis) const;
    void FromAxes(const Vector3* axes);
    void FromAxes(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis);
    void ToAxes(Vector3* axes) const;
    void ToAxes(Vector3& xAxis, Vector3& yAxis, Vector3& zAxis) const;
    /// False at gimbal lock. With both flags the angles are wrapped into [0, 360), though they stay radians.
    bool ToYawPitchRoll(float& yaw, float& pitch, float& roll, bool inDegrees, bool wrapped) const;

    /// Becomes the shortest rotation from one direction to the other, and normalises both in place.
    void GetRotationTo(Vector3& from, Vector3& to);
    void SetRotateAxisAngle(const Vector3& axis, float angle) { FromAngleAxis(angle, axis); }
    void SetRotateX(float angle) { FromAngleAxis(angle, {1, 0, 0}); }
    void SetRotateY(float angle) { FromAngleAxis(angle, {0, 1, 0}); }
    void SetRotateZ(float angle) { FromAngleAxis(angle, {0, 0, 1}); }
    /// The product Y * X * Z of the three single rotations.
    void SetRotateXYZ(float aboutX, float aboutY, float aboutZ);

    bool operator==(const MyQuaternion&) const = default;
    MyQuaternion operator+(const MyQuaternion& q) const { return {w + q.w, x + q.x, y + q.y, z + q.z}; }
    MyQuaternion operator-(const MyQuaternion& q) const { return *this + -q; }
    MyQuaternion operator-() const { return {-w, -x, -y, -z}; }
    MyQuaternion operator*(float factor) const { return {w * factor, x * factor, y * factor, z * factor}; }
    friend MyQuaternion operator*(float factor, const MyQuaternion& q) { return q * factor; }
    MyQuaternion operator*(const MyQuaternion& q) const;
    MyQuaternion& operator*=(const MyQuaternion& q) { return *this = *this * q; }
    /// The vector, rotated.
    Vector3 operator*(const Vector3& v) const;
    void Scale(float factor) { *this = *this * factor; }

    float Dot(const MyQuaternion& q) const { return w * q.w + x * q.x + y * q.y + z * q.z; }
    /// The squared length.
    float Norm() const { return Dot(*this); }
    float Magnitude() const { return std::sqrt(Norm()); }
    void Normalize();
    MyQuaternion Inverse() const;
    MyQuaternion UnitInverse() const { return {w, -x, -y, -z}; }
    MyQuaternion Exp() const;
    MyQuaternion Log() const;

    /// Neither end is flipped, so a negative dot product goes the long way round.
    static MyQuaternion Slerp(float t, const MyQuaternion& p, const MyQuaternion& q);
    static MyQuaternion SlerpExtraSpins(float t, const MyQuaternion& p, const MyQuaternion& q, int spins);
    /// A smooth curve from `p` to `q` with the inner control points `a` and `b`.
    static MyQuaternion Squad(float t, const MyQuaternion& p, const MyQuaternion& a, const MyQuaternion& b,
                              const MyQuaternion& q);
    /// The control points on either side of `q1`, for Squad.
    static void Intermediate(const MyQuaternion& q0, const MyQuaternion& q1, const MyQuaternion& q2, MyQuaternion& a,
                             MyQuaternion& b);

private:
    MyQuaternion(float scalar, const Vector3& v) : w(scalar), x(v.x), y(v.y), z(v.z) {}
    Vector3 VectorPart() const { return {x, y, z}; }
};

} // namespace verdantia
