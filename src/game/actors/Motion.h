#pragma once

/// The endless idle motions of a puppet's limbs, as data for the motion tables.

namespace verdantia {

class Node;

struct Motion {
    enum class Kind { None, Swing, Stretch, Spring };

    Kind kind = Kind::None;
    /// A swing's two angles, otherwise the scale in x and y.
    float a = 0;
    float b = 0;
    float seconds = 0;

    constexpr Motion Or(Motion fallback) const { return kind == Kind::None ? fallback : *this; }

    /// Replaces the actions of the limb, which may be absent. A speed factor below 1 is faster.
    void RunOn(Node* limb, float speedFactor = 1) const;
};

/// Turns to one angle and then to the other, `seconds` each.
constexpr Motion Swing(float first, float second, float seconds) {
    return {Motion::Kind::Swing, first, second, seconds};
}

/// Scales to (x, y) and back, `seconds` each.
constexpr Motion Stretch(float x, float y, float seconds) {
    return {Motion::Kind::Stretch, x, y, seconds};
}

/// Scales to (x, y) in `seconds`, springs back and rests.
constexpr Motion Spring(float x, float y, float seconds) {
    return {Motion::Kind::Spring, x, y, seconds};
}

/// The breathing pace of a puppet that its table does not list.
inline constexpr float kDefaultBodyStep = 0.3f;

} // namespace verdantia
