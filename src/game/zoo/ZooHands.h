#pragma once

#include "engine/scene/Sprite.h"

namespace verdantia {

/// What the hint hand points at.
enum class Hint { None = -1, VideoForGems = 0, Collection = 1, VisitorGift = 3 };

/// Shows the picture of a hand with its fingertip on the point, tapping for ever.
void PointHand(Sprite* hand, Vec2 point, bool mirrored);

/// The zoo's two pointing hands: the tutorial's, and the one that hints at features the player has not used yet.
class ZooHands {
public:
    void ShowHand(Vec2 point, Hint kind, bool mirrored);
    void HideHand();
    /// Hides the hint hand only if it points at `kind`.
    void HideHand(Hint kind);
    bool IsHandVisible() const { return HintHand && HintHand->isVisible(); }

    void HideTutorialHand();
    bool IsTutorialHandVisible() const { return TutorialHand && TutorialHand->isVisible(); }

    /// Null in a game that was loaded with its tutorial finished.
    Sprite* TutorialHand = nullptr;
    /// Null until the first hint.
    Sprite* HintHand = nullptr;
    Hint HintHandKind = Hint::None;

protected:
    explicit ZooHands(Node* screen) : screen(screen) {}
    ~ZooHands() = default;

    /// Puts the tutorial's hand, hidden, on the zoo screen or on a window that points with it.
    void PlaceTutorialHandOn(Node* parent);
    void PointTutorialHand(Vec2 point, bool mirrored);

private:
    Node* screen = nullptr;
};

} // namespace verdantia
