/// The few motions that badges, icons and buttons have in common.
#pragma once

namespace verdantia {

class Node;

/// How fast the glow behind something to collect turns, in `Spin`.
inline constexpr float kGlowDegreesPerSecond = 90;

/// Stops the node's actions and grows it from nothing to `scale`, overshooting a little.
void PopIn(Node* node, float scale = 1, float seconds = 0.5f);
/// Stops the node's actions and scales it to `peak` and back to `rest` for ever, `seconds` each way.
void Pulse(Node* node, float peak, float rest, float seconds);
/// Stops the node's actions, lets it jump to the scale `peak` and spring back to `rest`: a counter that has changed.
void Bump(Node* node, float peak, float rest = 1, float seconds = 0.5f);
/// Shakes the node once a second, for ever.
void Wiggle(Node* node);
/// Turns the node clockwise by one frame's share; for a per-frame step.
void Spin(Node* node, float degreesPerSecond, float dt);

} // namespace verdantia
