/*
 * Builds an animal from separate pictures and keeps it breathing, swinging and blinking. Setup
 * picks the species and creates the limbs, their offsets and their first motions; after that,
 * update puts the limbs back in place in each frame and starts a new round of motions whenever the
 * body has come to rest. Release and party states replace the running motions with their own.
 * Meerkats are a group: the animal itself is the middle one and holds two more as children, which
 * follow it into release and reset.
 */
#include "game/actors/Animal.h"

#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "framework/ui/Layout.h"
#include "game/actors/AnimalMotions.h"
#include "game/rules/AnimalCollection.h"

#include <fmt/core.h>

#include <algorithm>

namespace verdantia {
namespace {

constexpr int kBodyZ = 5;
constexpr int kEyesZ = 11;
constexpr int kWingsZ = 7;

constexpr float kBreathSquash = 0.95f;
constexpr float kPartyStretch = 1.2f;
constexpr float kReleaseSpeedFactor = 0.33f;

struct GroupMember {
    const char* name;
    Vec2 stand;
};
// The outer two, placed relative to the middle one, which is the parent.
constexpr GroupMember kSideMeerkats[] = {{"meerkat1", {-70, -2}}, {"meerkat3", {66, 0}}};

/// The sloth's body squashes up towards its branch, and the head goes along towards this height.
constexpr float kSlothHeadBase = 160;

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

void Animal::Setup(int plot, AnimalKind type, int index) {
    Type = type;
    Index = index;
    const std::string species = AnimalCollection::GetAnimalFileBaseName(plot, type, index);
    const bool isGroup = species == "meerkat";
    SetupFigure(plot, isGroup ? "meerkat2" : species);
    // Comes after SetupFigure, which sets the Plot that the members' picture names need. Members
    // go through SetupFigure alone, so they never form groups of their own.
    if (isGroup) SetupGroup();
}

// The order matters: the name and plot choose the pictures, the limbs must exist before their
// anchors and offsets are set, and the offsets must be known before the limbs are placed. The call
// to UpdateBodyParts puts the figure together before the first update.
void Animal::SetupFigure(int plot, std::string figureName) {
    Plot = plot;
    name = std::move(figureName);
    state = State::Idle;

    SetupSprites();
    SetupAnchorPoints();
    SetupBodyPartsDeltaPos();
    SetupAnimations(1);
    UpdateBodyParts();
    scheduleUpdate();
    StartBlinking({});
}

void Animal::SetupGroup() {
    for (const GroupMember& member : kSideMeerkats) {
        Animal* meerkat = addChild(make<Animal>(), kBodyZ);
        meerkat->SetupFigure(Plot, member.name);
        meerkat->setPosition(Units(member.stand.x, member.stand.y));
        group.push_back(meerkat);
    }
}

void Animal::Cleanup() {
    unscheduleUpdate();
    RemoveLimbs();
    for (Animal* member : group) member->removeFromParent();
    // Emptied so that a later release or reset doesn't reach the removed members.
    group.clear();
}

std::string Animal::GetFileBaseName() const {
    // Plots count from 0 in code and from 1 in file names: plot 0 with "sloth" gives
    // "animal_p1_sloth".
    return fmt::format("animal_p{}_{}", Plot + 1, name);
}

void Animal::SetupSprites() {
    const std::string base = GetFileBaseName();
    AddLimb(Body, base + "_body.png", kBodyZ);
    AddLimb(Head, base + "_head.png", GetHeadZOrder());
    AddEyes(base, kEyesZ);
    AddLimb(HeadDeco, base + "_head_deco.png", GetHeadDecoZOrder());
    AddLimb(BodyDeco, base + "_body_deco.png", GetBodyDecoZOrder());
    AddLimb(Tail, base + "_tail.png", GetTailZOrder());

    // An animal has one of three kinds of wings.
    AddLimb(WingFront, base + "_wing_front.png", GetWingFrontZOrder());
    AddLimb(WingBack, base + "_wing_back.png", GetWingBackZOrder());
    // A left and right pair fills the same two limbs as a front and back pair, so one set of wing
    // motions serves both. Here both wings share the back wing's height.
    AddLimb(WingFront, base + "_wing_left.png", GetWingBackZOrder());
    AddLimb(WingBack, base + "_wing_right.png", GetWingBackZOrder());
    AddLimb(WingFront, base + "_wings.png", kWingsZ);

    AddLimb(BodyBack, base + "_body_back.png", 0);
    AddLimb(Tree, base + "_tree.png", 1);
    AddLimb(Leaves, base + "_leaves.png", 2);
}

int Animal::GetHeadZOrder() const {
    // At 4 the head is behind the body, which is at 5; at 10 it is in front of the body and the
    // wings.
    return IsOneOf(name, {"skunk", "rabbit"}) ? 4 : 10;
}

int Animal::GetHeadDecoZOrder() const {
    // The snake's decoration lies just under its head at 10; the others lie over the eyes at 11.
    return name == "snake" ? 9 : 12;
}

int Animal::GetBodyDecoZOrder() const {
    // At 8 the decoration covers the body and the front wing but stays under the head. The
    // monkey's covers the head too, and the default 0 is behind the body.
    if (name == "phoenix") return 8;
    return name == "monkey" ? 12 : 0;
}

int Animal::GetTailZOrder() const {
    // At 6 the tail is just in front of the body, at 3 behind it.
    return IsOneOf(name, {"peryton", "puma", "snake", "rabbit", "elephant", "rhino"}) ? 6 : 3;
}

int Animal::GetWingFrontZOrder() const {
    return name == "griffin" ? 2 : kWingsZ;
}

void Animal::SetupBodyPartsDeltaPos() {
    headBase = name == "sloth" ? Units(0, kSlothHeadBase) : Vec2{};
    SetupSharedDeltaPos();
    TailDeltaPos = PivotOf(Tail);
    Wing1DeltaPos = PivotOf(WingFront);
    Wing2DeltaPos = PivotOf(WingBack);
    // The props are placed once, here. For the tail and wings only offsets are stored, since
    // UpdateBodyParts places them again and again.
    for (Sprite* prop : {BodyBack, Tree, Leaves}) Place(prop, PivotOf(prop));
}

void Animal::SetupAnimations(float speedFactor) {
    const AnimalMotions& motions = GetAnimalMotions(name);
    // A still head needs a motion too, or it would not blink.
    const Motion head = motions.head.Or(Swing(0, 0, motions.bodyStep));

    Stretch(1, kBreathSquash, motions.bodyStep).RunOn(Body, speedFactor);
    head.RunOn(Head, speedFactor);
    // A tail without a motion of its own goes along with the head, and below, a back wing goes
    // along with the front one.
    motions.tail.Or(head).RunOn(Tail, speedFactor);
    motions.frontWing.RunOn(WingFront, speedFactor);
    motions.backWing.Or(motions.frontWing).RunOn(WingBack, speedFactor);
    motions.headDeco.RunOn(HeadDeco, speedFactor);
    motions.bodyDeco.RunOn(BodyDeco, speedFactor);
}

void Animal::UpdateBodyParts() {
    PlaceSharedLimbs();
    TurnWithHead();
    Place(Tail, GetTailDeltaPos());
    Place(WingFront, GetWing1DeltaPos());
    Place(WingBack, GetWing2DeltaPos());
}

void Animal::update(float dt) {
    UpdateBodyParts();
    const bool awake = SettleHead(dt);
    // The next round starts for all limbs together, timed by the body, and at the normal speed
    // factor even if the last round had another.
    if (IsBodyAtRest()) SetupAnimations(1);
    if (awake) UpdateBlinking(dt);
}

void Animal::StartReleaseAnimals() {
    state = State::Releasing;
    StopLimbs();
    for (Sprite* limb : {Body, Head}) {
        // Stopping can catch a limb halfway through a stretch, so the scale is put back to 1
        // before new motions start from it.
        if (limb) limb->setScale(1);
    }
    SetupAnimations(kReleaseSpeedFactor);
    for (Animal* member : group) member->StartReleaseAnimals();
}

void Animal::StartZooParty() {
    state = State::ZooParty;
    if (!Body) return;
    // The random scale and step keep partying animals from moving in unison.
    Body->setScale(randomBetween(1, 1.1f));
    Stretch(1, kPartyStretch, randomBetween(0.1f, 0.2f)).RunOn(Body);
}

void Animal::EndZooParty() {
    state = State::Idle;
    ResetAnimations();
}

void Animal::ResetAnimations() {
    StopLimbs();
    // Limbs stopped in mid-swing are straightened first, so the new round starts from the upright
    // pose.
    for (Sprite* limb : {Body, Head, Tail}) Straighten(limb);
    SetupAnimations(1);
    for (Animal* member : group) member->ResetAnimations();
}

// Each flag admits one part to the test, and a hit on any admitted part is enough. With all flags
// false the result is false.
bool Animal::IsPointInside(Vec2 point, bool body, bool head, bool headDeco, bool bodyDeco) const {
    return (body && IsPointOn(Body, point)) || (head && IsPointOn(Head, point)) ||
           (headDeco && IsPointOn(HeadDeco, point)) || (bodyDeco && IsPointOn(BodyDeco, point));
}

} // namespace verdantia
