/*
 * Assembles a character for one pose from a table and animates it. The pose picks the file names,
 * the breathing pace, the head's swing and an optional thing overhead. Setup builds the limbs and
 * lets the body pop up while the other limbs copy its height. Once the body is at rest, update
 * starts the endless motions, which would otherwise replace the pop.
 */
#include "game/actors/Mascot.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "framework/ui/Animations.h"
#include "framework/ui/Layout.h"
#include "game/actors/Motion.h"

#include <fmt/core.h>

namespace verdantia {
namespace {

constexpr int kMascotZ = 83;
constexpr int kExtrasZ = 5;
constexpr float kPopSeconds = 0.5f;
constexpr float kBreathSquash = 0.97f;

/// The tip of the speech bubble's tail.
constexpr Vec2 kBubbleAnchor{0.54f, 0};
constexpr Vec2 kBubblePosition{50, 744};

/// Something that floats above the mascot.
struct Thing {
    const char* picture = nullptr;
    Vec2 position;
    bool inBubble = false;
    Motion motion;
};

constexpr Thing kHotdog{.picture = "mascot_hotdog.png", .position = {20, 910}, .inBubble = true};
constexpr Thing kLightBulb{
    .picture = "mascot_lightbulb.png", .position = {50, 890}, .motion = Stretch(0.9f, 0.9f, 0.4f)};

// The defaults describe a pose without a head swing or a thing: the head is turned to 0 again and
// again, which still counts as a running action.
struct PoseDefinition {
    MascotPose pose = MascotPose::None;
    std::string_view postfix;
    float bodyStep = kDefaultBodyStep;
    Motion head = Swing(0, 0, kDefaultBodyStep);
    Thing thing;
};

// Its empty postfix gives names such as "mascot_body_.png", and AddLimb skips those for which no
// asset exists.
constexpr PoseDefinition kUnknownPose;
constexpr PoseDefinition kPoses[] = {
    {MascotPose::Welcome, "welcome", 0.6f, Swing(-3, 0, 0.6f)},
    {MascotPose::IdleCash, "idlecash", 0.5f, Swing(1, -1, 0.5f)},
    {MascotPose::Hotdog, "hotdog", 0.6f, Swing(-2, 1, 0.6f), kHotdog},
    {MascotPose::Party, "party", 0.4f, Swing(1, -1, 0.4f)},
    {MascotPose::VideoForGems, "videoforgems", 0.6f, Swing(2, -2, 1.8f)},
    {MascotPose::NoGems, "nogems", 0.8f, Swing(1, -1, 1.6f)},
    {MascotPose::ReleaseAnimals, "releaseanimals", 0.7f, Swing(-1, 1, 1.4f)},
    {MascotPose::ReleaseAnimalsResult, "releaseanimals_result", 0.5f, Swing(0, 0, 0.5f)},
    {MascotPose::TokensWarning, "tokenswarning", 0.5f, Swing(-2, 0, 1)},
    {MascotPose::TokensInfo, "tokensinfo", 0.8f, Swing(2, 0, 0.8f), kLightBulb},
    {MascotPose::IsFun, "isfun", 0.6f, Swing(-1, 0, 1.2f)},
    {MascotPose::NotHavingFun, "nothavingfun", 0.8f, Swing(1, 0, 1.6f)},
    {MascotPose::RateGame, "rategame", 0.7f, Swing(0, -1, 1.4f)},
};

// Returns a reference into constant tables, so callers may keep it. A pose that is not listed gets
// the fallback, never a null.
const PoseDefinition& DefinitionOf(MascotPose pose) {
    for (const PoseDefinition& definition : kPoses) {
        if (definition.pose == pose) return definition;
    }
    return kUnknownPose;
}

} // namespace

// The order matters: the pose names the pictures, the pictures supply anchors and pivots, and
// PopUp flattens the body before UpdateBodyParts copies its scale, so the first frame shows no
// full-size limbs. Old limbs are removed here, but only Cleanup takes the mascot out of an earlier
// parent.
void Mascot::Setup(Node* parent, MascotPose pose) {
    RemoveLimbs();
    Pose = pose;
    parent->addChild(this, kMascotZ);

    SetupSprites();
    SetupAnchorPoints();
    SetupBodyPartsDeltaPos();
    PopUp();
    UpdateBodyParts();
    scheduleUpdate();
    StartBlinking({});
}

void Mascot::Cleanup() {
    RemoveLimbs();
    removeFromParent();
}

std::string_view Mascot::GetFileNamePostfix() const {
    return DefinitionOf(Pose).postfix;
}

void Mascot::SetupSprites() {
    const auto picture = [this](const char* limb) {
        return fmt::format("mascot_{}_{}.png", limb, GetFileNamePostfix());
    };
    AddLimb(Body, picture("body"), 0);
    AddLimb(Head, picture("head"), 1);
    AddLimb(Eyes, picture("eyes"), 2);
    AddLimb(HeadDeco, picture("head_deco"), 4);
    AddLimb(BodyDeco, picture("body_deco"), 3);
    ShowEyesClosed(false);

    const Thing& thing = DefinitionOf(Pose).thing;
    // The extras skip the asset check that the limbs above go through, as their names come from
    // the table and not from the postfix.
    if (thing.inBubble) AddRequiredLimb(MessageBubble, "mascot_message_bubble.png", kExtrasZ);
    if (thing.picture) AddRequiredLimb(ThingIcon, thing.picture, kExtrasZ);
}

void Mascot::SetupBodyPartsDeltaPos() {
    SetupSharedDeltaPos();

    // The extras are plain pictures, with no pivots of their own.
    const Thing& thing = DefinitionOf(Pose).thing;
    MessageBubbleDeltaPos = thing.inBubble ? Units(kBubblePosition.x, kBubblePosition.y) : Vec2{};
    ThingIconDeltaPos = Units(thing.position.x, thing.position.y);
    if (MessageBubble) MessageBubble->setAnchor(kBubbleAnchor);
    Place(MessageBubble, MessageBubbleDeltaPos);
    Place(ThingIcon, ThingIconDeltaPos);
}

void Mascot::PopUp() {
    // UpdateBodyParts reads the body's scale without a check while this is set, so it must stay
    // false when there is no body.
    PoppingUp = Body != nullptr;
    if (Body) {
        Body->setScaleY(0);
        Body->runAction(act::backOut(act::scaleTo(kPopSeconds, 1)));
    }
    for (Sprite* extra : {MessageBubble, ThingIcon}) {
        if (extra) PopIn(extra, 1, kPopSeconds);
    }
}

void Mascot::SetupAnimations() {
    const PoseDefinition& pose = DefinitionOf(Pose);
    Stretch(1, kBreathSquash, pose.bodyStep).RunOn(Body);
    pose.head.RunOn(Head);
    // The hot dog has no motion, and RunOn then leaves its actions alone, so its pop-in is not cut
    // off.
    pose.thing.motion.RunOn(ThingIcon);
}

// Skips whatever is left of the pop. RunOn replaces the running actions, so the loops begin again
// from an upright body and head at full size.
void Mascot::ResetAnimations() {
    PoppingUp = false;
    Straighten(Body);
    Straighten(Head);
    SetupAnimations();
}

void Mascot::UpdateBodyParts() {
    PlaceSharedLimbs();
    TurnWithHead();
    // The limbs grow with the popping body, or the head would stand on the ground before the body shows.
    if (!PoppingUp) return;
    // The bubble and the thing are left out because PopUp gives them a pop of their own.
    for (Sprite* limb : {Head, Eyes, HeadDeco, BodyDeco}) {
        if (limb) limb->setScaleY(Body->scaleY());
    }
}

void Mascot::update(float dt) {
    // Runs before the flag is cleared below, so the limbs still copy the body's final scale of 1.
    UpdateBodyParts();
    // Until SetupAnimations gives the head a swing, SettleHead returns false and the mascot does
    // not blink. A mascot without a head does not wait.
    const bool awake = SettleHead(dt);
    if (IsBodyAtRest()) {
        PoppingUp = false;
        SetupAnimations();
    }
    if (awake) UpdateBlinking(dt);
}

// Replaces the base's change of picture, since these eyes are not added through AddEyes, which
// would set the two picture names.
void Mascot::ShowEyesClosed(bool closed) {
    if (Eyes) Eyes->setVisible(closed);
}

} // namespace verdantia
