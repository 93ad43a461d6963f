/*
 * Creates, places and hides two hand pictures, one for hints and one for the tutorial. Each is
 * made hidden on first need and then reused, and PointHand does the placing and the tapping for
 * both.
 */
#include "game/zoo/ZooHands.h"

#include "engine/actions/Actions.h"
#include "framework/ui/NodeBuilder.h"
#include "game/zoo/ZooDepth.h"

namespace verdantia {

namespace {

constexpr float kHandScale = 0.7f;
constexpr Vec2 kFingertip{0.13f, 0.85f};
// Flipping the picture moves the fingertip to the other side, so the anchor's x becomes 1 - 0.13 =
// 0.87.
constexpr Vec2 kMirroredFingertip{0.87f, 0.85f};

Sprite* AddHand(Node* parent) {
    return Into(parent).AddPicture("hand.png", {}, {.visible = false, .z = depth::kHand});
}

} // namespace

void PointHand(Sprite* hand, Vec2 point, bool mirrored) {
    hand->setAnchor(mirrored ? kMirroredFingertip : kFingertip);
    hand->setFlippedX(mirrored);
    hand->setScale(kHandScale);
    hand->setPosition(point);
    hand->setVisible(true);
    // Pointing again would otherwise add a second endless tap to the one still running.
    hand->stopAllActions();
    hand->runAction(
        act::forever(act::sequence(act::scaleTo(0.1f, 0.6f), act::scaleTo(0.2f, kHandScale), act::delay(0.5f))));
}

void ZooHands::ShowHand(Vec2 point, Hint kind, bool mirrored) {
    if (!HintHand) HintHand = AddHand(screen);
    HintHandKind = kind;
    PointHand(HintHand, point, mirrored);
}

void ZooHands::HideHand() {
    if (HintHand) HintHand->setVisible(false);
    HintHandKind = Hint::None;
}

void ZooHands::HideHand(Hint kind) {
    // A hint that has since been replaced by another kind cannot hide its successor.
    if (HintHandKind == kind) HideHand();
}

void ZooHands::PlaceTutorialHandOn(Node* parent) {
    // Drops the old hand first, so there is one tutorial hand at a time, on the latest parent.
    removeAndForget(TutorialHand);
    TutorialHand = AddHand(parent);
}

void ZooHands::PointTutorialHand(Vec2 point, bool mirrored) {
    if (!TutorialHand) PlaceTutorialHandOn(screen);
    PointHand(TutorialHand, point, mirrored);
}

void ZooHands::HideTutorialHand() {
    if (TutorialHand) TutorialHand->setVisible(false);
}

} // namespace verdantia
