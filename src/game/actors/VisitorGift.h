#pragma once

#include "engine/base/Geometry.h"

namespace verdantia {

class Label;
class Node;
class Sprite;

/// The gift box that floats over a visitor, shakes for attention and swells while it is held until it bursts. Its nodes
/// are children of the zoo, so that they are drawn over everything on it.
class VisitorGift {
public:
    enum class State { Opened = -1, Closed, Held };

    void Build(Node* zoo);
    void Remove();

    /// Flies up from `from`.
    void Present(Vec2 from);
    void Hide();
    bool IsShown() const;
    bool IsPointInside(Vec2 point) const;

    void BeginHold();
    void AbortHold();
    /// True in the frame in which the box opens.
    bool Update(float dt);

    State GetState() const { return GiftState; }
    Vec2 GetPosition() const;

private:
    void Shake(float dt);
    bool Hold(float dt);
    /// Turns the box and reverses it at the limit, either way. True when it did.
    bool Rock(float degrees, float limit);
    void PlaceLabel();

    Sprite* GiftBox = nullptr;
    Sprite* Glow1 = nullptr;
    Sprite* Glow2 = nullptr;
    Label* HoldLabel = nullptr;

    State GiftState = State::Closed;
    /// Seconds until the next shake; 0 during one.
    float ShakeWait = 0;
    float ShakeDirection = 1;
    int ShakeSwings = 0;
    float HoldTime = 0;
    int HoldSoundId = -1;
};

} // namespace verdantia
