/*
 * Builds one row of the animal collection around a card, and runs the purchase of the missing
 * pieces of an extinct or mythical animal. The constructor sets up the card first, because init
 * and the size and visibility queries read it. Each bought piece reaches the row through
 * UnlockPiece, and the last one starts a chain: the button is hidden, a label pops up and fades,
 * and update then puts a brag button in its place. The label's visibility and bragPending carry
 * that chain from one frame to the next.
 */
#include "game/screens/progression/AnimalCollectionItem.h"

#include "engine/actions/Actions.h"
#include "framework/app/GameAudio.h"
#include "game/app/GameManager.h"
#include "game/screens/progression/Sparkles.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

#include <utility>

namespace verdantia {
namespace {

// Paid once, when the last piece is in place, on top of the score that the layer adds for each
// piece. The last piece of an extinct animal thus brings 10000 from here and 50 from BuyPiece.
constexpr int kExtinctAnimalScore = 10000;
constexpr int kMythicalAnimalScore = 15000;
constexpr int kSparkleCount = 20;
// Above the unlocked label's 66, so the sparkles, which share this layer with the coin, are drawn
// over the label.
constexpr int kIconZ = 68;
// Both the pop-up animation and the still label made for a screen capture end at this scale, so
// the two look alike.
constexpr float kUnlockedLabelScale = 0.8f;

// The closing hide is what ends the celebration: update waits for the label to become invisible,
// and a fade alone changes only the opacity.
ActionPtr LingerAndFade() {
    return act::sequence(act::delay(3), act::fadeOut(1), act::hide());
}

} // namespace

// The card is created in the initializer list and filled at once, since init asks CanShowMenuItem,
// which reads the card's kind and its unlocked state.
AnimalCollectionItem::AnimalCollectionItem(int plot, AnimalKind kind, int index) : card(Add(make<AnimalCard>(), 64)) {
    card->Setup(plot, kind, index);
}

void AnimalCollectionItem::init() {
    MenuContentItem::init();
    // Wild animals and completed ones get no button, so coinIcon stays null for them.
    if (CanShowMenuItem()) CreateUnlockButton();
    // Half the card's size leads from its middle to a corner, and the 70 by 56 units bring the
    // icon back inside. The tag is what the layer's HandleTouch looks for.
    animalopediaIcon =
        AddPicture("ui_animal_card_qmark_icon.png", Vec2{card->GetWidth(), card->GetHeight()} / 2 - Units(70, 56),
                   {.tag = ButtonTag::Animalopedia, .visible = card->IsDiscovered()});
}

// Lays out padlock, price and coin as one group centered on the button. The label starts half the
// group's width left of the middle and the coin ends the same distance to the right.
void AnimalCollectionItem::CreateUnlockButton() {
    // The blanks leave room for the padlock.
    CreateMenuItem(Units(0, -290), "btn_icon_locked.png",
                   fmt::format("-1        for {}", AnimalCollection::kNonRegularPiecePrice), ButtonTag::UnlockPiece,
                   "btn3");
    icon->setPositionX(From(actionButton, -100, 0).x);
    // Testing for Extinct alone is enough, as CanShowMenuItem has already ruled out wild animals.
    // The position stays empty here because the group's width can be measured only once the coin
    // exists.
    coinIcon = AddPicture(card->kind == AnimalKind::Extinct ? "hud_fossil_coin.png" : "hud_mythical_coin.png", {},
                          {.scale = 0.75f, .anchor = anchor::kRight, .z = kIconZ});

    const float halfWidth = HalfWidthWithIcon(*actionButton, coinIcon);
    // With a left anchor, the label's offset marks where its text begins, so -halfWidth is the
    // group's left edge. The vertical offset is kept as it was.
    actionButton->SetLabelAnchorPoint(anchor::kLeft);
    actionButton->SetLabelDeltaPosition({-halfWidth, actionButton->GetLabelDeltaPosition().y});
    coinIcon->setPosition({actionButton->position().x + halfWidth, icon->position().y});
    // Gives the new button its first enabled state, which otherwise changes only when the layer
    // reports a purchase.
    OnNonRegularAnimalCoinChange();
}

float AnimalCollectionItem::GetItemSize() const {
    return card->GetWidth();
}

bool AnimalCollectionItem::CanShowMenuItem() const {
    return card->kind != AnimalKind::Wild && !card->IsUnlocked();
}

void AnimalCollectionItem::UpdateMenuItemIcon() {
    MenuContentItem::UpdateMenuItemIcon();
    // The coin is a separate picture and not part of the button, so it has to be moved along with
    // the button's face.
    if (coinIcon) coinIcon->setPositionY(FaceY(*actionButton));
}

// Enables the button only while the coins of this animal's own kind cover the price of a piece.
// Fossil coins never count for a mythical animal, nor the other way around.
void AnimalCollectionItem::OnNonRegularAnimalCoinChange() {
    const MainLayer& zoo = *GetMainLayer();
    const int coins = card->kind == AnimalKind::Extinct ? zoo.FossilCoins : zoo.MythicalCoins;
    MenuItemSetEnabled(coins >= AnimalCollection::kNonRegularPiecePrice);
}

// Expects a piece that the zoo has already unlocked, and only updates the row. While pieces are
// still missing it stops after the sound, and the button stays for the next purchase.
void AnimalCollectionItem::UnlockPiece(int piece) {
    card->UnlockNonRegularAnimalPiece(piece);
    PlaySound("animalpiece_unlock");
    if (!card->IsUnlocked()) return;

    GetMainLayer()->AddScore(card->kind == AnimalKind::Mythical ? kMythicalAnimalScore : kExtinctAnimalScore, false);
    animalopediaIcon->setVisible(true);
    card->SetBonusInfoVisible(true);
    // The button is only hidden: its position still places the unlocked label and, later, the brag
    // button.
    HideMenuItem();
    coinIcon->setVisible(false);
    // Tells update that the label now being shown is the one to be followed by a brag button.
    bragPending = true;
    CelebrateCompletion();
}

void AnimalCollectionItem::CelebrateCompletion() {
    CreateUnlockedLabel();
    // The label grows from scale 0 past its final size and springs back to 0.8, then lingers and
    // fades.
    unlockedLabel->runAction(act::sequence(act::elasticOut(act::scaleTo(1.5f, kUnlockedLabelScale)), LingerAndFade()));

    const Vec2 middle = From(card, -10, 66);
    CreateFXSprite(middle, 1, 65, 3);
    // The lambda holds its own copy of the middle, so it does not depend on this method's local
    // variable when it runs.
    Add(make<Sparkles>(kSparkleCount, color::kGlowYellow, [middle] { return middle + Sparkles::Scatter(200); }),
        kIconZ);
    PlaySound("animal_unlocked");
}

// Starts at scale 0 but visible, so update does not take it for a label that has finished. Callers
// must either animate the scale or set it. A name of several lines moves the label from 30 to 20
// units off the button's middle.
void AnimalCollectionItem::CreateUnlockedLabel() {
    unlockedLabel = AddLabel("UNLOCKED!", From(actionButton, 0, card->HasMultilineName() ? 20 : 30),
                             {.scale = 0, .color = color::kStarOrange, .z = 66});
}

// Watches for the end of the label's fade. A label that is absent or still visible leaves nothing
// to do in this frame.
void AnimalCollectionItem::update(float dt) {
    MenuContentItem::update(dt);
    if (!unlockedLabel || unlockedLabel->isVisible()) return;

    removeAndForget(unlockedLabel);
    // Reads and clears the flag in one step, so one completion gives one brag button. A label made
    // for a screen capture fades the same way but finds the flag clear and ends here.
    if (!std::exchange(bragPending, false)) return;
    CreateBragMenuItem(actionButton->position(), true, false);
    ShowBragMenuItem(false);
}

// Replaces any label still on screen with a fresh one at full size, because the capture cannot
// wait for the pop-up animation. It then fades as usual, and update removes it.
void AnimalCollectionItem::PrepareForScreenCaptureAndShare() {
    MenuContentItem::PrepareForScreenCaptureAndShare();
    removeAndForget(unlockedLabel);
    CreateUnlockedLabel();
    unlockedLabel->setScale(kUnlockedLabelScale);
    unlockedLabel->runAction(LingerAndFade());
}

ShareReason AnimalCollectionItem::GetBragReason() const {
    if (card->kind == AnimalKind::Extinct) return ShareReason::ExtinctAnimal;
    if (card->kind == AnimalKind::Mythical) return ShareReason::MythicalAnimal;
    // Only wild animals get this far. Rank 0 is reported as a newly unlocked animal and any other
    // rank as a rise in rank.
    return GetMainLayer()->GetAnimalRank(card->plot, card->index) == 0 ? ShareReason::AnimalUnlocked
                                                                       : ShareReason::AnimalRankedUp;
}

} // namespace verdantia
