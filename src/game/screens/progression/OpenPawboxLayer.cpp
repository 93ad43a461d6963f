/*
 * Credits a pawbox's piece when the screen is shown, then plays the result as a chain of states:
 * Drop, Shake, Explode, Piece and Done. SetState does what a state needs once on entry, while
 * update runs UpdateState each frame to animate it and to test for its end. The outcome settled in
 * OnShow is kept until Done, where RevealOutcome picks the message, the sounds and the brag
 * button. The piece in content drives all of it, and without one the screen closes itself.
 */
#include "game/screens/progression/OpenPawboxLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "framework/app/GameAudio.h"
#include "framework/ui/Animations.h"
#include "game/app/GameManager.h"
#include "game/screens/progression/AnimalCard.h"
#include "game/screens/progression/ConfettiBurst.h"
#include "game/screens/progression/Sparkles.h"
#include "game/zoo/MainLayer.h"

#include <algorithm>
#include <cmath>

namespace verdantia {
namespace {

constexpr int kDuplicateScore = 30;
constexpr int kDuplicateGems = 1;
constexpr int kNewPieceScore = 90;

constexpr float kWobbleDegrees = 4;
constexpr float kWobbleDegreesPerSecond = 160;
// From a scale of 1 down to kBurstScale the shaking takes (1 - 0.25) / 0.6 = 1.25 seconds.
constexpr float kShrinkPerSecond = 0.6f;
constexpr float kBurstScale = 0.25f;
constexpr float kFlashFadePerSecond = 1.5f;
constexpr float kExplosionSeconds = 1;
constexpr float kRiseSeconds = 1.3f;
constexpr float kLandingSeconds = 0.7f;
constexpr float kAcquireSoundTime = 1.5f;

constexpr int kSparkleCount = 20;
constexpr int kEffectsZ = 71;
constexpr float kMessageScale = 0.7f;

ActionPtr SpringTo(float seconds, Vec2 position) {
    return act::elasticOut(act::moveTo(seconds, position));
}

/// A random point to the left or the right of the card.
Vec2 PickPointBeside(Vec2 card) {
    const float side = randomBelow(2) == 0 ? -1 : 1;
    const float distance = randomBetween(Units(260), 0.4f * WindowSize().width);
    return card + Vec2{side * distance, Units(randomBetween(-320, 320))};
}

} // namespace

void OpenPawboxLayer::init() {
    OverlayLayer::init();
    SetNodesVisible({dimSprite, closeButton}, false);
    flash = AddVeil(kWhite, kOpaque, kButtonsZ);
    titlePlate = AddPicture("ui_title.png", FromCentre(0, 450));
    titleLabel = AddLabel("", titlePlate->position(), {.scale = kMessageScale});
}

void OpenPawboxLayer::CreateMenuItems(MenuItems& items) {
    CreateBragMenuItem(items, FromCentre(0, -460));
}

void OpenPawboxLayer::OnShow() {
    OverlayLayer::OnShow();
    // Updates are scheduled before the check for content, because it is update that closes the
    // screen when there is none.
    scheduleUpdate();
    SetNodesVisible({closeButton, flash, titlePlate, titleLabel}, false);
    HideBragMenuItem();
    if (!content) return;

    // The card comes first, to show the animal as it was without the piece.
    CreateScene();
    outcome = SettleOutcome();
    SetState(State::Drop);
}

void OpenPawboxLayer::OnHide() {
    OverlayLayer::OnHide();
    // The piece is used up by one showing. Unless SetAnimalPiece is called again, the next showing
    // credits nothing and closes.
    content.reset();
    confetti = nullptr;
}

void OpenPawboxLayer::CreateScene() {
    const auto [plot, slot, piece] = *content;
    whileShown.AddPicture("ui_openpawbox_background.png", FromCentre(0, 0), {.z = 63});
    pawbox = whileShown.AddPicture("ui_pawbox_big.png", FromCentre(0, 0));

    card = whileShown.Add(make<AnimalCard>(), kPictureZ);
    card->Setup(plot, AnimalKind::Wild, slot);
    card->SetBonusInfoVisible(false);

    // The tile takes the colour of the rank above the current one. The rank is read here, before
    // SettleOutcome can raise it.
    const Color tint = AnimalCard::GetRankColor(GetMainLayer()->GetAnimalRank(plot, slot) + 1);
    pieceTile = whileShown.AddBlock(AnimalCard::kPieceSize, {}, {.color = tint, .z = 67});
    piecePicture = whileShown.AddPicture(AnimalCard::GetPictureName(plot, AnimalKind::Wild, slot), {}, {.z = 68});
    AnimalCard::CutToPiece(piecePicture, piece);
}

// Ownership is read first, since a new piece counts as owned once it is acquired. The full set is
// tested after that, so that the piece just added can complete it. A complete set ranks up an
// animal that is already unlocked and unlocks one that is not, which is why the unlocked state is
// read before UnlockAnimal.
OpenPawboxLayer::Outcome OpenPawboxLayer::SettleOutcome() {
    MainLayer& zoo = *GetMainLayer();
    const auto [plot, slot, piece] = *content;
    const bool duplicate = zoo.HasAnimalPiece(plot, slot, piece);
    zoo.AddScore(duplicate ? kDuplicateScore : kNewPieceScore, false);
    if (duplicate)
        zoo.AddGems(kDuplicateGems, true);
    else
        zoo.AcquireAnimalPiece(plot, slot, piece);

    if (!zoo.HasAnimalAllPieces(plot, slot)) return duplicate ? Outcome::Duplicate : Outcome::NewPiece;
    if (zoo.IsAnimalUnlocked(plot, slot)) {
        zoo.RankUpAnimal(plot, slot);
        return Outcome::RankUp;
    }
    zoo.UnlockAnimal(plot, slot);
    return Outcome::Unlock;
}

void OpenPawboxLayer::SetState(State next) {
    state = next;
    stateTime = 0;
    acquireSoundPlayed = false;

    switch (state) {
    case State::Drop:
        // The card and the piece already exist but stay hidden until StartPieceFlight shows them.
        SetNodesVisible({pieceTile, piecePicture, card}, false);
        pawbox->setPositionY(-HalfHeight(pawbox));
        pawbox->runAction(SpringTo(1.1f, FromCentre(0, 0)));
        PlaySound("pawbox_drop");
        break;
    case State::Shake:
        wobbleDirection = 1;
        PlaySound("pawbox_prepare_explode");
        break;
    case State::Explode:
        flashLevel = 1;
        // A step of zero seconds fades nothing and just applies the full level, so the flash
        // covers the screen from the first frame of the explosion.
        FadeFlash(0);
        pawbox->setVisible(false);
        confetti = whileShown.Add(make<ConfettiBurst>(), kEffectsZ);
        PlaySound("pawbox_explode");
        break;
    case State::Piece:
        StartPieceFlight();
        PlaySound("animalpiece_show");
        break;
    case State::Done:
        RevealOutcome();
        ShowCloseButton();
        break;
    }
}

void OpenPawboxLayer::update(float dt) {
    // A message about a failed brag comes back to this screen, which by then has nothing left to show.
    if (!content) return OnBack(false);

    stateTime += dt;
    // This may enter a new state and set stateTime back to zero, so the confetti below goes by the
    // clock of the new state.
    UpdateState(dt);
    if (confetti) confetti->Update(dt, stateTime <= 0.3f ? 750 : 1000);
    OverlayLayer::update(dt);
}

void OpenPawboxLayer::UpdateState(float dt) {
    switch (state) {
    case State::Drop:
        if (!pawbox->hasRunningActions()) SetState(State::Shake);
        break;
    case State::Shake: Shake(dt); break;
    case State::Explode:
        FadeFlash(dt);
        if (stateTime > kExplosionSeconds) SetState(State::Piece);
        break;
    case State::Piece:
        // The flag keeps the sound to one playing, for stateTime stays past the mark in every
        // later frame of the flight.
        if (stateTime >= kAcquireSoundTime && !acquireSoundPlayed) {
            acquireSoundPlayed = true;
            PlaySound("animalpiece_acquire");
        }
        if (!piecePicture->hasRunningActions()) SetState(State::Done);
        break;
    case State::Done: break;
    }
}

// Turns the pawbox to and fro while it shrinks. With frames of 0.02 seconds a step is 3.2 degrees:
// 0, 3.2, then 6.4, which is clamped to 4 and reverses the direction, then 0.8. Without the clamp,
// a short frame after a long one could leave the angle still past the limit and reverse it
// outwards again.
void OpenPawboxLayer::Shake(float dt) {
    const float rotation = pawbox->rotation() + wobbleDirection * kWobbleDegreesPerSecond * dt;
    if (std::abs(rotation) > kWobbleDegrees) wobbleDirection = -wobbleDirection;
    pawbox->setRotation(std::clamp(rotation, -kWobbleDegrees, kWobbleDegrees));

    const float size = pawbox->scale() - kShrinkPerSecond * dt;
    pawbox->setScale(std::max(size, kBurstScale));
    // The size before the clamp is compared, because the scale that is set never falls below
    // kBurstScale.
    if (size < kBurstScale) SetState(State::Explode);
}

// A full flash is gone after 1 / 1.5, or about 0.67 seconds. That has to stay shorter than
// kExplosionSeconds, since Explode is the one state that fades it.
void OpenPawboxLayer::FadeFlash(float dt) {
    flashLevel -= kFlashFadePerSecond * dt;
    flash->setOpacity(static_cast<int>(flashLevel * kOpaque));
    flash->setVisible(flashLevel > 0);
}

// The piece springs up to a point above the centre, then down to its place on the card. The card
// waits below the screen for kRiseSeconds and rises during kLandingSeconds, so both arrive
// together after 2 seconds. The same offset is added at the start and at both targets, which keeps
// the picture aligned with its tile all the way.
void OpenPawboxLayer::StartPieceFlight() {
    const Vec2 cardRest = FromCentre(0, -58);
    const Size tile = pieceTile->contentSize();
    const auto fly = [&](Sprite* part, Vec2 offset) {
        part->setPosition(Vec2{cardRest.x, -tile.height} + offset);
        part->runAction(
            act::sequence(SpringTo(kRiseSeconds, FromCentre(0, 200) + offset),
                          SpringTo(kLandingSeconds, cardRest + card->GetPieceDeltaPosition(content->piece) + offset)));
    };
    fly(pieceTile, {});
    // The picture hangs by its inner corner.
    const Vec2 outwards = AnimalCard::GetPieceDirection(content->piece);
    // The offset is half a tile against the piece's direction: for a direction of 1 to the right
    // and a tile 100 wide, the picture moves 50 to the left.
    fly(piecePicture, {-outwards.x * tile.width / 2, -outwards.y * tile.height / 2});

    card->setPosition({cardRest.x, -card->GetHeight()});
    card->runAction(act::sequence(act::delay(kRiseSeconds), SpringTo(kLandingSeconds, cardRest)));
    SetNodesVisible({pieceTile, piecePicture, card}, true);
}

void OpenPawboxLayer::RevealOutcome() {
    switch (outcome) {
    case Outcome::Duplicate: OnDuplicatePiece(); break;
    case Outcome::NewPiece: OnNewPiece(); break;
    case Outcome::Unlock:
        card->OnUnlock();
        Celebrate("NEW ANIMAL UNLOCKED!", ShareReason::AnimalUnlocked);
        break;
    case Outcome::RankUp:
        card->OnRankUp();
        card->SetBonusInfoVisible(true);
        Celebrate("ANIMAL RANKED UP!", ShareReason::AnimalRankedUp);
        break;
    }
}

void OpenPawboxLayer::OnDuplicatePiece() {
    ShowMessage("DUPLICATE PIECE");
    // The gem was already credited in SettleOutcome; this shows it flying off from the piece's
    // place.
    GetMainLayer()->SpawnItemCollect(this, card->position() + card->GetPieceDeltaPosition(content->piece),
                                     "+" + std::to_string(kDuplicateGems), "icon_gem.png");
    PlaySound("animalpiece_duplicate");
    PlaySound("collect_gem");
}

void OpenPawboxLayer::OnNewPiece() {
    // The count includes the piece just credited. A complete set of four never gets here, as it
    // ends in Unlock or RankUp, so the default stands for the first piece.
    switch (GetMainLayer()->GetAnimalPieceCount(content->plot, content->slot)) {
    case 3: ShowMessage("ONLY ONE MORE!"); break;
    case 2: ShowMessage("HALFWAY THERE"); break;
    default: ShowMessage(card->IsUnlocked() ? "A NEW START" : "NEW ANIMAL PIECE!");
    }
    if (card->IsUnlocked()) card->OnAcquirePiece();
    PlaySound("star_up");
}

void OpenPawboxLayer::Celebrate(std::string_view message, ShareReason reason) {
    ShowMessage(message);
    ShowBragMenuItem(reason, BragReward::Gems);
    SetNodesVisible({pieceTile, piecePicture}, false);
    // The sparkles ask for a point through the callback, which reads the card's position at that
    // moment.
    whileShown.Add(
        make<Sparkles>(kSparkleCount, color::kGlowYellow, [this] { return PickPointBeside(card->position()); }),
        kEffectsZ);
    PlaySound("rankup");
}

void OpenPawboxLayer::ShowMessage(std::string_view text) {
    SetNodesVisible({titlePlate, titleLabel}, true);
    titleLabel->setText(text);
    PopIn(titleLabel, kMessageScale);
}

} // namespace verdantia
