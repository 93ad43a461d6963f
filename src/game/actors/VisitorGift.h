#pragma once

#include "engine/base/Geometry.h"
#include "game/actors/GiftWobble.h"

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
    bool Hold(float dt);
    void PlaceLabel();

    Sprite* GiftBox = nullptr;
    Sprite* Glow1 = nullptr;
    Sprite* Glow2 = nullptr;
    Label* HoldLabel = nullptr;

    State GiftState = State::Closed;
    GiftWobble wobble;
    float HoldTime = 0;
    int HoldSoundId = -1;
};

} // namespace verdantia
