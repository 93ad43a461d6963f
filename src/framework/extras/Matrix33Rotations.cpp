// Conversions between rotation matrices and axis-angle or Euler angles.
#include "engine/base/Geometry.h"
#include "framework/extras/Matrix33.h"

#include <algorithm>

namespace verdantia {
namespace {

// The skew vector is twice the sine of the angle long, so this limit is met about 0.0005 radians
// from no turn or a half turn.
constexpr float kShortestAxis = 0.001f;

// The values double as row and column numbers, and adding 1 modulo 3 gives the next axis in the
// cycle.
enum Axis { X, Y, Z };

struct EulerOrder {
    Axis first, second, third;
};

Matrix33 RotationAbout(Axis axis, float angle) {
    // For Z, `from` is 0 and `to` is 1, so a positive angle turns X towards Y.
    const int from = (axis + 1) % 3;
    const int to = (axis + 2) % 3;
    Matrix33 rotation = Matrix33::IDENTITY;
    rotation[from][from] = rotation[to][to] = std::cos(angle);
    rotation[to][from] = std::sin(angle);
    rotation[from][to] = -std::sin(angle);
    return rotation;
}

// Vectors are columns, so the third rotation is the first to act on one.
Matrix33 FromEuler(EulerOrder order, float first, float second, float third) {
    return RotationAbout(order.first, first) *
           (RotationAbout(order.second, second) * RotationAbout(order.third, third));
}

/// The six orders differ only in which entries they read, and in a sign when the axes do not follow each other.
bool ToEuler(const Matrix33& m, EulerOrder order, float& first, float& second, float& third) {
    const auto [i, j, k] = order;
    // In XYZ, m[0][2] is sin(second); in XZY, m[0][1] is -sin(second), hence the sign.
    const float sign = j == (i + 1) % 3 ? 1.0f : -1.0f;
    // Rounding can push the entry just past 1, where asin would give NaN.
    second = std::asin(std::clamp(sign * m[i][k], -1.0f, 1.0f));
    if (std::abs(second) < kPi / 2) {
        // Both entries carry the factor cos(second), which is positive here and so does not change
        // the angle.
        first = std::atan2(-sign * m[j][k], m[k][k]);
        third = std::atan2(-sign * m[i][j], m[i][i]);
        return true;
    }
    // With the second angle at 90 degrees, the outer two turn about the same line. In XYZ, 30 and
    // 20 degrees come back as 50 and 0.
    first = std::atan2(sign * m[k][j], m[j][j]);
    third = 0;
    return false;
}

/// A half turn is symmetric, so its axis is read from the row of the largest diagonal entry.
Vector3 HalfTurnAxis(const Matrix33& m) {
    // The largest entry keeps the divisor axis[i] at about 0.577 or more.
    int i = m[0][0] >= m[1][1] ? 0 : 1;
    if (m[2][2] > m[i][i]) i = 2;
    const int j = (i + 1) % 3;
    const int k = (i + 2) % 3;

    float axis[3];
    // The root holds 4 * axis[i]^2. For the axis (0.6, 0.8, 0), i is 1, the root of 2.56 halves to
    // 0.8, and 0.96 * 0.5 / 0.8 gives 0.6.
    axis[i] = std::sqrt(m[i][i] - m[j][j] - m[k][k] + 1) / 2;
    axis[j] = m[i][j] * 0.5f / axis[i];
    axis[k] = m[i][k] * 0.5f / axis[i];
    return {axis[0], axis[1], axis[2]};
}

} // namespace

void Matrix33::ToAxisAngle(Vector3& axis, float& angle) const {
    const Matrix33& m = *this;
    // The trace is 1 + 2 cos(angle). The angle lies between 0 and pi, so the axis carries the
    // sense of the turn.
    angle = std::acos(std::clamp((m[0][0] + m[1][1] + m[2][2] - 1) / 2, -1.0f, 1.0f));

    // The skew part gives the axis, but vanishes near no turn and near a half turn.
    const Vector3 skew{m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]};
    const float length = Length(skew);
    if (angle <= 0)
        axis = {1, 0, 0};
    else if (angle < kPi && length > kShortestAxis)
        axis = skew / length;
    else if (angle > kPi / 2)
        axis = HalfTurnAxis(m);
    else
        axis = {0, 1, 0};
}

void Matrix33::FromAxisAngle(const Vector3& axis, float angle) {
    // Multiplying a column by this matrix gives the cross product of the axis with it.
    const Matrix33 skew(0, -axis.z, axis.y, axis.z, 0, -axis.x, -axis.y, axis.x, 0);
    Matrix33 projection;
    TensorProduct(axis, axis, projection);
    *this = IDENTITY * std::cos(angle) + projection * (1 - std::cos(angle)) + skew * std::sin(angle);
}

bool Matrix33::ToEulerAnglesXYZ(float& first, float& second, float& third) const {
    return ToEuler(*this, {X, Y, Z}, first, second, third);
}

void Matrix33::FromEulerAnglesXYZ(float first, float second, float third) {
    *this = FromEuler({X, Y, Z}, first, second, third);
}

bool Matrix33::ToEulerAnglesXZY(float& first, float& second, float& third) const {
    return ToEuler(*this, {X, Z, Y}, first, second, third);
}

void Matrix33::FromEulerAnglesXZY(float first, float second, float third) {
    *this = FromEuler({X, Z, Y}, first, second, third);
}

bool Matrix33::ToEulerAnglesYXZ(float& first, float& second, float& third) const {
    return ToEuler(*this, {Y, X, Z}, first, second, third);
}

void Matrix33::FromEulerAnglesYXZ(float first, float second, float third) {
    *this = FromEuler({Y, X, Z}, first, second, third);
}

bool Matrix33::ToEulerAnglesYZX(float& first, float& second, float& third) const {
    return ToEuler(*this, {Y, Z, X}, first, second, third);
}

void Matrix33::FromEulerAnglesYZX(float first, float second, float third) {
    *this = FromEuler({Y, Z, X}, first, second, third);
}

bool Matrix33::ToEulerAnglesZXY(float& first, float& second, float& third) const {
    return ToEuler(*this, {Z, X, Y}, first, second, third);
}

void Matrix33::FromEulerAnglesZXY(float first, float second, float third) {
    *this = FromEuler({Z, X, Y}, first, second, third);
}

// The second angle is read from -m[2][0].
bool Matrix33::ToEulerAnglesZYX(float& first, float& second, float& third) const {
    return ToEuler(*this, {Z, Y, X}, first, second, third);
}

void Matrix33::FromEulerAnglesZYX(float first, float second, float third) {
    *this = FromEuler({Z, Y, X}, first, second, third);
}

} // namespace verdantia
