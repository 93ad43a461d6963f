// The actions that change one thing about their node.

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace verdantia::act {
namespace {

/// Reads a state of the node at the start of each run, and hands it to `write` with the progress.
template <class Read, class Write>
class Change final : public Action {
public:
    Change(float seconds, Read read, Write write) : Action(seconds), read_(std::move(read)), write_(std::move(write)) {}

    void start(Node& node) override { state_ = read_(node); }
    void apply(Node& node, float progress) override { write_(node, state_, progress); }

private:
    Read read_;
    Write write_;
    // Lives from `start` to the next `start` and goes to `write` as an lvalue, so a writer that
    // takes it by reference can keep notes between frames.
    std::invoke_result_t<Read, Node&> state_{};
};

template <class Read, class Write>
ActionPtr change(float seconds, Read read, Write write) {
    return std::make_unique<Change<Read, Write>>(seconds, std::move(read), std::move(write));
}

/// Moves the node by what a path has gained since the last frame, so that other moves add to it.
template <class Path>
ActionPtr follow(float seconds, Path path) {
    return change(
        seconds, [](Node&) { return Vec2{}; },
        [path](Node& node, Vec2& travelled, float t) {
            const Vec2 offset = path(t);
            // `exchange` stores the new offset and returns the old one: a path going from 30 to 50
            // adds 20 to wherever the node is now.
            node.setPosition(node.position() + (offset - std::exchange(travelled, offset)));
        });
}

template <class Effect>
ActionPtr instantly(Effect effect) {
    // With no duration, the first frame already applies progress 1. The state is a flag that
    // `start` clears, so a repeated body has its effect once in each round.
    return change(
        0, [](Node&) { return false; },
        [effect = std::move(effect)](Node& node, bool& done, float) {
            // The flag is set before the effect runs, so applying the action again in the same run
            // does nothing, even from inside the effect.
            if (!std::exchange(done, true)) effect(node);
        });
}

constexpr auto readPosition = [](Node& node) { return node.position(); };
constexpr auto readScale = [](Node& node) { return Vec2{node.scaleX(), node.scaleY()}; };
constexpr auto readRotation = [](Node& node) { return node.rotation(); };

// An ease may overshoot: from 200 to 255 at progress 1.1 gives 260.5, which does not fit a byte,
// so the value is clamped before the cast drops its fraction.
std::uint8_t mixByte(int from, int to, float t) {
    return static_cast<std::uint8_t>(std::clamp(mix<float>(from, to, t), 0.f, 255.f));
}

} // namespace

// Writes a point between the start and the target on each frame, so moves that others make
// meanwhile are overwritten, unlike with `moveBy`.
ActionPtr moveTo(float seconds, Vec2 position) {
    return change(seconds, readPosition,
                  [=](Node& node, Vec2 from, float t) { node.setPosition(mix(from, position, t)); });
}

ActionPtr moveBy(float seconds, Vec2 offset) {
    return follow(seconds, [=](float t) { return offset * t; });
}

ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return change(seconds, readPosition, [=](Node& node, Vec2 from, float t) {
        const float s = 1 - t;
        // The four weights add up to 1 at any progress; halfway they are 1/8, 3/8, 3/8 and 1/8.
        node.setPosition(from * (s * s * s) + control1 * (3 * s * s * t) + control2 * (3 * s * t * t) +
                         end * (t * t * t));
    });
}

ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return follow(seconds, [=](float t) {
        // Each hop is a parabola that peaks at `height`: with 2 jumps, progress 0.25 gives phase
        // 0.5, and 4 * 0.5 * 0.5 is 1. At progress 1 the phase wraps to 0, so the node lands on
        // `offset`.
        const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
        return offset * t + Vec2{0, 4 * height * phase * (1 - phase)};
    });
}

ActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionPtr scaleTo(float seconds, float x, float y) {
    return change(seconds, readScale,
                  [=](Node& node, Vec2 from, float t) { node.setScale(mix(from.x, x, t), mix(from.y, y, t)); });
}

ActionPtr scaleBy(float seconds, float factor) {
    return change(seconds, readScale, [=](Node& node, Vec2 from, float t) {
        // Relative to the scale read at the start: from 2 with a factor of 1.5, halfway gives 2 *
        // 1.25 = 2.5.
        const Vec2 scale = from * mix(1.f, factor, t);
        node.setScale(scale.x, scale.y);
    });
}

ActionPtr rotateTo(float seconds, float degrees) {
    return change(seconds, readRotation, [=](Node& node, float from, float t) {
        // `remainder` answers between -180 and 180: from 350 to 10 degrees, the difference of -340
        // becomes a turn of 20.
        const float turn = std::remainder(degrees - from, 360.f);
        // That turn would end on 370, so the last step writes the degrees asked for instead.
        node.setRotation(t == 1 ? degrees : from + turn * t);
    });
}

ActionPtr rotateBy(float seconds, float degrees) {
    // The angle is not wrapped, so 720 makes two full turns. It counts from the start value and
    // overwrites other rotations made meanwhile.
    return change(seconds, readRotation,
                  [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

ActionPtr fadeTo(float seconds, int opacity) {
    return change(
        seconds, [](Node& node) { return node.opacity(); },
        [=](Node& node, int from, float t) { node.setOpacity(mixByte(from, opacity, t)); });
}

ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr tintTo(float seconds, Color color) {
    return change(
        seconds, [](Node& node) { return node.color(); },
        [=](Node& node, Color from, float t) {
            node.setColor({mixByte(from.r, color.r, t), mixByte(from.g, color.g, t), mixByte(from.b, color.b, t)});
        });
}

ActionPtr delay(float seconds) {
    // Leaves the node alone; only its duration matters, which `sequence` adds up like that of any
    // other step.
    return change(
        seconds, [](Node&) { return 0; }, [](Node&, int, float) {});
}

ActionPtr call(std::function<void()> callback) {
    // The callback must not be empty: calling an empty `std::function` throws.
    return instantly([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr show() {
    return instantly([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return instantly([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return instantly([](Node& node) { node.removeFromParent(); });
}

} // namespace verdantia::act
