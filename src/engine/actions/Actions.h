#pragma once

/// The ready-made actions. Times are in seconds and come first:
///
///     node->runAction(act::forever(act::sequence(act::scaleTo(0.2f, 1.1f), act::scaleTo(0.2f, 1))));

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <vector>

namespace verdantia::act {

ActionPtr moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
ActionPtr moveBy(float seconds, Vec2 offset);
/// Along a cubic curve; all three points are in the parent's coordinates.
ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float x, float y);
ActionPtr scaleBy(float seconds, float factor);
/// Goes the short way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
/// Fades go from the current opacity and never change visibility.
ActionPtr fadeTo(float seconds, int opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Color color);
ActionPtr delay(float seconds);

ActionPtr call(std::function<void()> callback);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

ActionPtr sequence(std::vector<ActionPtr> steps);
/// Runs side by side, for as long as the longest.
ActionPtr together(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr body, int times);
/// Only as a node's own action, not inside another.
ActionPtr forever(ActionPtr body);

template <class... More>
std::vector<ActionPtr> listOf(More... actions) {
    std::vector<ActionPtr> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
    return sequence(listOf(std::move(first), std::move(more)...));
}

template <class... More>
ActionPtr together(ActionPtr first, More... more) {
    return together(listOf(std::move(first), std::move(more)...));
}

/// Powers of the progress: 2 is quadratic, 5 quintic.
ActionPtr easeIn(ActionPtr inner, float power);
ActionPtr easeOut(ActionPtr inner, float power);
ActionPtr easeInOut(ActionPtr inner, float power);
ActionPtr sineIn(ActionPtr inner);
ActionPtr sineOut(ActionPtr inner);
ActionPtr sineInOut(ActionPtr inner);
ActionPtr backIn(ActionPtr inner);
ActionPtr backOut(ActionPtr inner);
ActionPtr elasticIn(ActionPtr inner, float period = 0.3f);
ActionPtr elasticOut(ActionPtr inner, float period = 0.3f);
ActionPtr bounceOut(ActionPtr inner);

} // namespace verdantia::act
