// Quaternions and the key-frame interpolator.
#include "framework/extras/Matrix33.h"
#include "framework/objects/ArcPath.h"
#include "framework/objects/Ipol.h"
#include "framework/objects/MyQuaternion.h"

#include <gtest/gtest.h>

#include <numbers>

namespace verdantia {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

MyQuaternion Rotation(float angle, Vector3 axis) {
    MyQuaternion q;
    // FromAngleAxis is handed a unit axis here, so callers may write axes of any length except
    // zero.
    q.FromAngleAxis(angle, axis / Length(axis));
    return q;
}

// A quaternion and its negative turn vectors alike but lie 2 apart by this measure, so a test that
// uses it also catches a flipped sign.
float Distance(const MyQuaternion& a, const MyQuaternion& b) {
    return (a - b).Magnitude();
}

// The turn of 0.8 has a matrix trace of about 2.39. The turns of 3 have about -0.98, so there the
// conversion must go by the largest diagonal element, which follows the axis component of 5.
TEST(MyQuaternion, EveryFormOfARotationAgrees) {
    const Vector3 v{0.3f, -2, 1};
    // The near half turns reach the three branches of the conversion from a matrix.
    for (const MyQuaternion& q :
         {Rotation(0.8f, {1, 2, 3}), Rotation(3, {5, 1, 2}), Rotation(3, {1, 5, 2}), Rotation(3, {1, 2, 5})}) {
        float angle;
        Vector3 axes[3];
        // The first element of the array only lends its space for the axis here. ToAxes overwrites
        // it further down.
        q.ToAngleAxis(angle, axes[0]);
        Matrix33 matrix;
        matrix.FromAxisAngle(axes[0], angle);
        EXPECT_LT(Length(q * v - matrix * v), 1e-5f);

        MyQuaternion fromMatrix, fromAxes, fromEuler;
        Matrix44 wide;
        q.ToRotationMatrix(wide);
        fromMatrix.FromRotationMatrix(wide);
        q.ToAxes(axes);
        fromAxes.FromAxes(axes);
        float yaw, pitch, roll;
        EXPECT_TRUE(q.ToYawPitchRoll(yaw, pitch, roll, false, false));
        // The arguments change places: pitch is the turn about x and yaw the one about y, while
        // ToYawPitchRoll gives yaw first.
        fromEuler.SetRotateXYZ(pitch, yaw, roll);
        // The rebuilt quaternions are compared by what they do to a vector, since a conversion may
        // rightly return the negative of q.
        for (const MyQuaternion& rebuilt : {fromMatrix, fromAxes, fromEuler, q.Log().Exp()})
            EXPECT_LT(Length(rebuilt * v - q * v), 1e-4f);
        // Doubling q makes its squared length 4, so an inverse that only conjugates would give 4
        // times the identity.
        EXPECT_LT(Distance((2 * q).Inverse() * (2 * q), MyQuaternion::IDENTITY), 1e-6f);
    }
}

TEST(MyQuaternion, RotatesOneDirectionOntoAnotherEvenTheOpposite) {
    const std::pair<Vector3, Vector3> cases[] = {
        {{2, 0, 0}, {0, 3, 4}}, {{1, 2, 3}, {1, 2, 3}}, {{1, 2, 3}, {-1, -2, -3}}, {{0, 0, 0}, {1, 0, 0}}};
    // The pair is copied because GetRotationTo normalises both vectors in place. The zero vector
    // must also come back with length 1. For opposite vectors the cross product is zero, so the
    // axis has to come from elsewhere.
    for (auto [from, to] : cases) {
        MyQuaternion q;
        q.GetRotationTo(from, to);
        EXPECT_NEAR(Length(from), 1, 1e-6);
        EXPECT_LT(Length(q * from - to), 1e-5f);
    }
}

TEST(MyQuaternion, InterpolatesAlongTheArcWithoutFlipping) {
    const Vector3 z{0, 0, 1};
    const MyQuaternion start = MyQuaternion::IDENTITY;
    // A turn of 5 is more than half a circle. Slerp must still go the long way, to 0.25 * 5 =
    // 1.25, and not switch to the shorter arc.
    EXPECT_LT(Distance(MyQuaternion::Slerp(0.25f, start, Rotation(5, z)), Rotation(1.25f, z)), 1e-5f);
    // One extra spin adds a full turn over the whole way, so halfway it adds pi to the plain 0.5.
    EXPECT_LT(Distance(MyQuaternion::SlerpExtraSpins(0.5f, start, Rotation(1, z), 1), Rotation(0.5f + kPi, z)), 1e-5f);
    // The ends 0 and 2 blend to 1 and the inner points 1 and 3 blend to 2. The weight between them
    // is 2 * 0.5 * 0.5 = 0.5, which gives 1.5.
    EXPECT_LT(
        Distance(MyQuaternion::Squad(0.5f, start, Rotation(1, z), Rotation(3, z), Rotation(2, z)), Rotation(1.5f, z)),
        1e-5f);

    MyQuaternion a, b;
    // The steps around the middle key are 1 and 2. A quarter of their difference is 0.25, which
    // gives the control turns 1 - 0.25 and 1 + 0.25.
    MyQuaternion::Intermediate(start, Rotation(1, z), Rotation(3, z), a, b);
    EXPECT_LT(Distance(a, Rotation(0.75f, z)) + Distance(b, Rotation(1.25f, z)), 1e-5f);
}

TEST(MyQuaternion, DegenerateInputsGiveNumbers) {
    // The scalar part is slightly above 1, where an arc cosine without a clamp gives NaN. The
    // negated pair below also brings the sine in the divisor close to zero.
    const MyQuaternion overUnit(1.000001f, 1e-6f, 0, 0);
    EXPECT_EQ(MyQuaternion::Slerp(0.5f, overUnit, overUnit), overUnit);
    EXPECT_NEAR(MyQuaternion::Slerp(0.5f, overUnit, -overUnit).Magnitude(), 1, 1e-5);
    float angle;
    Vector3 axis;
    overUnit.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0);

    // Zero has no inverse and no direction. It must stay zero in the first case and become the
    // identity in the second, without a division by zero.
    MyQuaternion zero = MyQuaternion::ZERO;
    EXPECT_EQ(zero.Inverse(), MyQuaternion::ZERO);
    zero.Normalize();
    EXPECT_EQ(zero, MyQuaternion::IDENTITY);
}

Ipol Curve(std::initializer_list<std::pair<float, float>> keys) {
    Ipol curve;
    for (auto [time, value] : keys) curve.AddKey1f(time, value);
    return curve;
}

TEST(Ipol, WrapsTheTimeThenBlendsTheSegment) {
    using enum Ipol::ValueMode;
    using enum Ipol::TimeMode;
    // Clamp stops 0.0001 before the last key, hence 10 + 30 * 1.9999 / 2 = 39.9985. PingPong
    // mirrors 4 to 2, halfway from 10 to 40. CatmullRom takes missing neighbours from the other
    // end of the curve: at 0.5 the four values are 40, 0, 10, 40, and (-40 + 0 + 90 - 40) / 16 =
    // 0.625.
    const struct {
        Ipol::ValueMode valueMode;
        Ipol::TimeMode timeMode;
        float time, expected;
    } cases[] = {
        {Linear, Loop, 3.25f, 2.5f},
        {Linear, Loop, 3, 0},
        {Linear, Clamp, 5, 39.9985f},
        {Linear, Clamp, -3, 0},
        {Linear, PingPong, 0.25f, 2.5f},
        {Linear, PingPong, 4, 25},
        {Step, Clamp, 0.99f, 0},
        {Step, Clamp, 1, 10},
        {Smoothstep, Clamp, 0.25f, 1.5625f},
        {CatmullRom, Clamp, 0.5f, 0.625f},
        {CatmullRom, Clamp, 2, 28.125f},
    };
    for (const auto& [valueMode, timeMode, time, expected] : cases) {
        Ipol curve = Curve({{0, 0}, {1, 10}, {3, 40}});
        curve.valueMode = valueMode;
        curve.timeMode = timeMode;
        EXPECT_TRUE(curve.Compute(time));
        EXPECT_NEAR(curve.values[0], expected, 1e-4) << "at " << time;
    }
}

TEST(Ipol, SlerpKeysKeepTheScalarPartLast) {
    Ipol curve;
    curve.valueMode = Ipol::ValueMode::Slerp;
    // The time comes first, then x, y, z and w. The keys run from the identity to a half turn
    // about x. A third of that is 60 degrees, giving sin 30 = 0.5 and cos 30 = the root of 0.75.
    curve.AddKey4f(0, 0, 0, 0, 1);
    curve.AddKey4f(1, 1, 0, 0, 0);
    curve.Compute(1 / 3.0f);
    EXPECT_NEAR(curve.values[0], 0.5f, 1e-5);
    EXPECT_NEAR(curve.values[3], std::sqrt(0.75f), 1e-5);
}

TEST(Ipol, StaysWithinItsKeysWhateverTheSpan) {
    // A span of 0 could divide by zero, and 0.00001 is shorter than the 0.0001 that Clamp holds
    // back, which could push the time below zero. Near 100000 neighbouring floats are about 0.008
    // apart, so there taking off 0.0001 changes nothing.
    for (float span : {0.0f, 0.00001f, 100000.0f}) {
        for (auto timeMode : {Ipol::TimeMode::Clamp, Ipol::TimeMode::Loop, Ipol::TimeMode::PingPong}) {
            Ipol curve = Curve({{0, 0}, {span, 10}});
            curve.timeMode = timeMode;
            EXPECT_TRUE(curve.Compute(span));
            EXPECT_TRUE(curve.values[0] >= 0 && curve.values[0] <= 10) << "span " << span;
            EXPECT_TRUE(curve.currentTime >= 0 && curve.currentTime <= span) << "span " << span;
        }
    }
}

TEST(Ipol, EditsAndCopiesItsKeys) {
    Ipol curve = Curve({{0.2f, 0}, {0.4f, 4}, {1, 10}});
    EXPECT_FALSE(curve.Compute(0.5f));
    // Index 3 is one past the last of the three keys and must be ignored. Only the next call
    // removes a key, leaving the values 4 and 10.
    curve.DeleteKey(3);
    curve.DeleteKey(0);
    curve.keyTimeScale = 2;
    curve.SetTimeOffset(0.5f);
    curve.SetTimeOffset(1.5f);
    curve.Compute(0);
    EXPECT_FLOAT_EQ(curve.values[0], 7);

    curve.GetKey();
    Ipol copy = Curve({{0, 99}});
    // Cloning replaces the keys of the target. Had the key with 99 survived, the copy would hold
    // three.
    curve.Clone(&copy);
    EXPECT_EQ(copy.GetKeys().size(), 2u);
    copy.Compute(0.5f);
    EXPECT_FLOAT_EQ(copy.values[0], 5.5f);
}

TEST(ArcPath, PeaksAboveTheHigherEndAtTheRisesShareOfTheWay) {
    ArcPath arc;
    arc.Set({900, 900}, {100, 100}, 50);
    // Set again, for a pooled flier: the old keys must go.
    arc.Set({0, 0}, {800, 300}, 300);
    // The peak lies midway in x, at 400, and 300 above the higher end, at 600. The way up is about
    // 721 and the way down 500, so the peak comes at about 0.59 of the path and not at half.
    const float rise = Vec2{0, 0}.distanceTo({400, 600});
    const float fall = Vec2{800, 300}.distanceTo({400, 600});
    EXPECT_LT(arc.At(0).distanceTo({0, 0}), 1e-3f);
    EXPECT_LT(arc.At(rise / (rise + fall)).distanceTo({400, 600}), 1e-3f);
    EXPECT_LT(arc.At(0.9999f).distanceTo({800, 300}), 0.1f);
    EXPECT_GT(arc.At(0.3f).y, 0);
    EXPECT_LT(arc.At(0.3f).x, 400);
}

} // namespace
} // namespace verdantia
