/*
 * Runs the stone screen from a tap on a stack to the payment. TapStonePartItem changes the zoo's
 * state and launches a FossilStonePart, which reports its landing to OnFossilStonePartDone. Each
 * frame UpdateCompletion checks whether the stone is full and nothing is in the air, waits a
 * moment and calls CompleteStone, then fades the old stone under a glow until EndCompletion shows
 * the next. The sprites are redrawn from the zoo's flags, so while `completing` is set they lag
 * behind on purpose: the zoo already has the next stone, the screen still shows the old one.
 */
#include "game/screens/minigames/FossilStoneAssembleLayer.h"

#include "engine/actions/Actions.h"
#include "framework/app/Analytics.h"
#include "framework/app/GameAudio.h"
#include "framework/services/FacebookManager.h"
#include "framework/ui/Animations.h"
#include "game/app/GameManager.h"
#include "game/screens/minigames/FossilStonePart.h"
#include "game/zoo/Countdown.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace verdantia {
namespace {

constexpr int kScorePerPart = 5;
/// From the last part's landing to the payment.
constexpr float kCompletionDelay = 0.6f;
/// Of full opacity per second, as the paid stone fades.
constexpr float kFadePerSecond = 2;
constexpr float kProgressWidth = 116;
constexpr int kDisabledGemOpacity = 127;
constexpr float kCountScale = 0.8f;
constexpr float kStoneY = 290;

constexpr int kBackgroundZ = 63;
/// The parts' places, and the rocks behind the stone.
constexpr int kBackdropZ = 64;
constexpr int kSilhouetteZ = 65;
/// Over their backs.
constexpr int kStonePartZ = 67;
constexpr int kRocksFrontZ = 68;
constexpr int kFlyingPartZ = 69;
constexpr int kGlowZ = 69;

// The columns stand 340 apart, from -752 for type 0 to 608 for type 4.
float ColumnX(int type) {
    return 340.0f * static_cast<float>(type) - 752;
}

/// Springs back to its own size, the later types a little slower.
void PopToRest(Node* node, float from, int type) {
    Bump(node, from, 1, 1 + 0.1f * static_cast<float>(type));
}

} // namespace

void FossilStoneAssembleLayer::init() {
    OverlayLayer::init();
    SetNodesVisible({dimSprite}, false);
    completionDelay = kCompletionDelay;
}

void FossilStoneAssembleLayer::CreateMenuItems(MenuItems& items) {
    for (int type = 0; type < kTypeCount; ++type) {
        // The tag is the first one moved on by the type, which lets MenuCallback turn it back into
        // a column index.
        columns[type].buyButton =
            AddButton(items, TagAt(ButtonTag::FirstBuyStonePart, type), "+1 for 1", FromCentre(ColumnX(type), -472),
                      {.images = "btn1", .captionAnchor = anchor::kLeft});
    }
}

void FossilStoneAssembleLayer::OnShow() {
    OverlayLayer::OnShow();
    scheduleUpdate();
    whileShown.AddPicture("ui_extinct_background.png", FromCentre(0, 0), {.z = kBackgroundZ});
    for (int type = 0; type < kTypeCount; ++type) CreateColumn(type);
    CreateStone();
    CreateCounters();

    // The calls below only switch or refresh sprites, so everything above has to be created first.
    // Until the tutorial is done, the columns, the gem count and the collection link stay hidden.
    const bool tutorialDone = GetMainLayer()->FossilStoneAssembleTutorialDone;
    ShowColumns(tutorialDone);
    if (tutorialDone) {
        UpdateAssembleStone();
    } else {
        CreateTutorial();
        SetupTutorialStep(false);
    }
    ShowGemsInfo(tutorialDone);
    ShowAnimalCollectionLink(tutorialDone);
    if (IsLocked())
        ShowLockedScreen(
            fmt::format("Unlock the {}th plot to begin assembling fossil stones!", MainLayer::kPlotsForFossilStones));
}

void FossilStoneAssembleLayer::OnHide() {
    OverlayLayer::OnHide();
    // The zoo has the next stone already.
    if (completing) {
        // Resetting the state is enough here: the next OnShow draws the new stone from the zoo's
        // flags, without the pop-in.
        completing = false;
        completionDelay = kCompletionDelay;
    }
    collectionLink.Clear();
    tutorial.Clear();
    tutorialRules.Clear();
    // Only the button survives. The null pointers mark the column as not on show, and update,
    // UpdateStonePartItems and OnStonePartItemCountChange test them before they touch a sprite.
    for (Column& column : columns) column = {.buyButton = column.buyButton};
    stoneParts = {};
    stoneBacks = {};
    // A null coinIcon makes OnFossilCoinCollected ignore coins, and a null glowA makes StartGlow
    // build a new pair at the next showing.
    coinIcon = glowA = glowB = hand = nullptr;
    continueLabel = nullptr;
    tutorialStep = 0;
}

void FossilStoneAssembleLayer::OnApplicationEnterBackground() {
    OverlayLayer::OnApplicationEnterBackground();
    // Cuts the glow short and shows the next stone at once; the payment was made when the glow
    // began, so it does not depend on the animation finishing.
    if (completing) EndCompletion();
}

void FossilStoneAssembleLayer::CreateColumn(int type) {
    Column& column = columns[type];
    const float x = ColumnX(type);
    // Created without a position, because PlaceBuyButtonFace below centres it together with the
    // button's caption.
    column.gemIcon =
        whileShown.AddPicture("icon_gem.png", {}, {.scale = 0.8f, .anchor = anchor::kRight, .z = kAboveButtonsZ});
    column.place = whileShown.AddPicture("ui_extinct_item_place.png", FromCentre(x + 4, -230),
                                         {.tag = TagAt(ButtonTag::FirstStonePart, type), .z = kBackdropZ});
    column.countPlate =
        whileShown.AddPicture("ui_extinct_item_count_label.png", FromCentre(x + 122, -90), {.z = kTextZ});
    column.countLabel =
        whileShown.AddLabel("0", From(column.countPlate, 0, 4), {.scale = kCountScale, .z = kTextZ + 1});
    column.part = whileShown.AddPicture(fmt::format("ui_extinct_item_part{}.png", type + 1), FromCentre(x, -198));

    column.progressBack = whileShown.AddPicture("ui_extinct_item_progress_back.png", FromCentre(x, -366));
    const PictureOptions piece{.anchor = anchor::kLeft, .z = kTextZ};
    // The bar is made of three pieces anchored on the left: the start at the left edge of the
    // back, the middle right after it, and the end on top of the middle until UpdateStonePartItems
    // moves it to the end of the fill.
    column.progressStart =
        whileShown.AddPicture("ui_extinct_item_progress_bar_start.png",
                              column.progressBack->position() - Vec2{HalfWidth(column.progressBack), 0}, piece);
    column.progressMiddle =
        whileShown.AddPicture("ui_extinct_item_progress_bar_middle.png",
                              column.progressStart->position() + Vec2{ScaledWidth(column.progressStart), 0}, piece);
    column.progressEnd =
        whileShown.AddPicture("ui_extinct_item_progress_bar_end.png", column.progressMiddle->position(), piece);

    PlaceBuyButtonFace(type);
    UpdateStonePartItems(type);
}

void FossilStoneAssembleLayer::CreateStone() {
    whileShown.AddPicture("ui_extinct_rocks_deco_back.png", FromCentre(0, 100), {.z = kBackdropZ});
    whileShown.AddPicture("ui_extinct_rocks_deco_front.png", FromCentre(-18, 54), {.z = kRocksFrontZ});
    silhouette = whileShown.AddPicture("ui_extinct_stone_silhouette.png", FromCentre(0, kStoneY), {.z = kSilhouetteZ});
    for (int type = 0; type < kTypeCount; ++type) {
        const std::string picture = fmt::format("ui_extinct_stone_part{}", type + 1);
        // Every part picture goes to the same point as the silhouette, so where a part sits in the
        // stone has to come from the picture itself.
        stoneParts[type] =
            whileShown.AddPicture(picture + ".png", silhouette->position(), {.visible = false, .z = kStonePartZ});
        stoneBacks[type] =
            whileShown.AddPicture(picture + "_back.png", silhouette->position(), {.visible = false, .z = kPictureZ});
    }
}

void FossilStoneAssembleLayer::CreateCounters() {
    const MainLayer& zoo = *GetMainLayer();
    const Sprite* coinPlate = whileShown.AddPicture("label_extinct_minigame.png", FromRight(160, 484),
                                                    {.color = kBlack, .opacity = 204, .z = kPictureZ});
    coinIcon = whileShown.AddPicture("ui_fossil_coin.png", From(coinPlate, -136, 0), {.z = kTextZ});
    coinLabel = whileShown.AddLabel(fmt::format("x{}", zoo.FossilCoins), From(coinPlate, 10, 0), {.scale = 0.7f});

    // The link has a group of its own so that it can be shown and hidden apart from the rest. Its
    // three pictures share one tag, so a tap on any of them means the same.
    const Sprite* linkPlate =
        collectionLink.AddPicture("hud_stats_label.png", FromLeft(200, 400), {.tag = ButtonTag::Collection});
    const Vec2 toEnd{HalfWidth(linkPlate), 0};
    collectionLink.AddPicture("hud_stats_animalopedia.png", linkPlate->position() - toEnd,
                              {.tag = ButtonTag::Collection, .z = kTextZ});
    collectionLink.AddLabel(fmt::format("{}/{}", zoo.GetUnlockedAnimalsCount(false, true, false), kPlotCount),
                            From(linkPlate, 8, 0),
                            {.font = kOutlinedFont, .scale = 0.5f, .color = color::kCounterGold, .z = kTextZ + 1});
    collectionLink.AddPicture("ui_icon_browse.png", linkPlate->position() + toEnd,
                              {.tag = ButtonTag::Collection, .z = kTextZ});
}

void FossilStoneAssembleLayer::ShowColumns(bool show) {
    for (int type = 0; type < kTypeCount; ++type) {
        const Column& column = columns[type];
        SetNodesVisible({column.gemIcon, column.place, column.countPlate, column.countLabel, column.part,
                         column.progressBack, column.progressStart, column.progressMiddle, column.progressEnd},
                        show);
        // The locked veil lies below the buttons.
        SetNodesVisible({column.buyButton, column.gemIcon}, show && !IsLocked());
        // Has to come last: the lines above show the progress bar along with the rest, and this
        // hides it again for a full stack. It reads the visibility of `place`, which was set just
        // before.
        UpdateStonePartItems(type);
    }
}

void FossilStoneAssembleLayer::PlaceBuyButtonFace(int type) {
    CentreCaptionAndIcon(*columns[type].buyButton, columns[type].gemIcon);
}

void FossilStoneAssembleLayer::UpdateStonePartItems(int type) {
    const MainLayer& zoo = *GetMainLayer();
    const Column& column = columns[type];
    if (!column.countLabel) return;
    const int items = zoo.FossilStonePartItemsOnStack[type];
    const bool full = items >= FossilStones::kFossilStackSize;
    column.countLabel->setText(std::to_string(items));

    SetNodesVisible({column.progressBack, column.progressStart, column.progressMiddle, column.progressEnd},
                    !full && column.place->isVisible());
    if (!full) {
        // The share runs from 0 for a refill just begun towards 1. At half the refill time the
        // middle piece gets half the bar's width, rounded down, and the end piece moves to where
        // that stops.
        const double share = zoo.FossilStonePartItemProgress[type] / FossilStones::kFossilPartRefillSeconds;
        const float width = std::floor(Units(kProgressWidth) * static_cast<float>(share));
        Rect filled = column.progressMiddle->textureRect();
        filled.width = width;
        column.progressMiddle->setTextureRect(filled);
        column.progressEnd->setPositionX(column.progressMiddle->position().x + width);
    }

    column.buyButton->setEnabled(!full);
    // The gem is a separate sprite over the button, so it has to be dimmed by hand when the button
    // is disabled.
    column.gemIcon->setOpacity(full ? kDisabledGemOpacity : kOpaque);
}

void FossilStoneAssembleLayer::UpdateAssembleStone() {
    const MainLayer& zoo = *GetMainLayer();
    for (int type = 0; type < kTypeCount; ++type) {
        // A slot is marked done at the tap, so without the second test the part would show in the
        // stone while its copy is still flying there.
        const bool placed = zoo.FossilStoneAssemblePartDone[type] && !IsPartFlying(type);
        for (Sprite* sprite : {stoneParts[type], stoneBacks[type]}) {
            sprite->setVisible(placed);
            // Undoes the fade of the previous stone, which leaves these same sprites transparent.
            sprite->setOpacity(kOpaque);
        }
    }
}

void FossilStoneAssembleLayer::ShowAnimalCollectionLink(bool show) {
    collectionLink.SetVisible(show);
}

bool FossilStoneAssembleLayer::IsPartFlying(int type) const {
    return std::ranges::any_of(flyingParts, [type](const FossilStonePart* part) { return part->GetType() == type; });
}

bool FossilStoneAssembleLayer::IsLocked() const {
    return GetMainLayer()->AnimalPlotsUnlocked < MainLayer::kPlotsForFossilStones;
}

void FossilStoneAssembleLayer::update(float dt) {
    OverlayLayer::update(dt);
    if (!GetMainLayer()->FossilStoneAssembleTutorialDone && !IsLocked()) UpdateTutorial(dt);
    UpdateCompletion(dt);
    // The gems sink with the captions.
    for (const Column& column : columns) {
        if (column.gemIcon) column.gemIcon->setPositionY(FaceY(*column.buyButton));
    }
}

void FossilStoneAssembleLayer::MenuCallback(Node* sender) {
    const ButtonTag tag = TappedTag(sender);
    if (tag == ButtonTag::Collection) {
        GetMainLayer()->ShowAnimalCollection(AnimalKind::Extinct, ScreenId::FossilStoneAssemble);
        PlaySound("tap_tab");
        return;
    }
    // Neither branch returns, so the base gets these taps as well, unlike the collection tap
    // above.
    if (const auto type = TagIndex(tag, ButtonTag::FirstStonePart, ButtonTag::LastStonePart))
        TapStonePartItem(*type);
    else if (const auto bought = TagIndex(tag, ButtonTag::FirstBuyStonePart, ButtonTag::LastBuyStonePart))
        BuyStonePartItem(*bought);
    OverlayLayer::MenuCallback(sender);
}

void FossilStoneAssembleLayer::TapStonePartItem(int type) {
    MainLayer& zoo = *GetMainLayer();
    if (!zoo.FossilStoneAssembleTutorialDone) return;
    // A part in the air is in its slot already, and a stone being paid has none free.
    if (completing || zoo.FossilStoneAssemblePartDone[type] || zoo.FossilStonePartItemsOnStack[type] == 0) {
        PlaySound("disabled");
        return;
    }
    // The item is used and the slot marked before the flight starts, so a second tap on the same
    // type is refused by the test above while the part is in the air.
    zoo.UseFossilStonePartItem(type);
    zoo.FossilStoneAssemblePartDone[type] = true;
    UpdateStonePartItems(type);

    Sprite* picture = columns[type].part;
    picture->stopAllActions();
    // The column's own picture grows back from half size while the flying copy leaves from the
    // same spot, as if the next item moved up.
    picture->setScale(0.5f);
    picture->runAction(act::backOut(act::scaleTo(0.4f, 1)));

    FossilStonePart* part = Add(make<FossilStonePart>(), kFlyingPartZ);
    part->Setup(type, picture->position(), silhouette->position());
    flyingParts.push_back(part);
    // The hand is only hidden, not dropped: OnFossilStonePartDone brings it back after the landing
    // if the stone still has free slots.
    SetNodesVisible({hand}, false);
    PlaySound("tap_select");
}

void FossilStoneAssembleLayer::BuyStonePartItem(int type) {
    MainLayer& zoo = *GetMainLayer();
    if (!zoo.FossilStoneAssembleTutorialDone) return;
    if (zoo.Gems <= 0) return zoo.ShowNotEnoughGems(ScreenId::FossilStoneAssemble, kNoTab);
    // The same limit disables the button in UpdateStonePartItems; here it stops the purchase
    // before anything is acquired.
    if (zoo.FossilStonePartItemsOnStack[type] >= FossilStones::kFossilStackSize) {
        PlaySound("disabled");
        return;
    }
    zoo.AcquireFossilStonePartItem(type, false);
    OnStonePartItemCountChange(type, 1, true);
    if (FacebookManager::Instance().IsLoggedIn())
        FacebookManager::Instance().OnAppEvent("Fossil assemble - buy stone part item");
    UpdateGemsInfo();
    PlaySound("buy");
}

void FossilStoneAssembleLayer::OnStonePartItemCountChange(int type, int change, bool popup) {
    const Column& column = columns[type];
    if (!column.countLabel) return;
    if (change > 0) {
        // Stopping the old action lets quick repeats start again from 1.2 and end at the label's
        // normal 0.8, instead of two scalings pulling at once.
        column.countLabel->stopAllActions();
        column.countLabel->setScale(1.2f);
        column.countLabel->runAction(act::scaleTo(0.5f, kCountScale));
        if (popup && column.part->isVisible())
            GetMainLayer()->SpawnItemCollect(this, column.part->position(), "+1", "");
    }
    UpdateStonePartItems(type);
}

void FossilStoneAssembleLayer::OnFossilCoinCollected(int /*count*/) {
    if (!coinIcon) return;
    Bump(coinIcon, 1.2f);
    coinLabel->setText(fmt::format("x{}", GetMainLayer()->FossilCoins));
}

void FossilStoneAssembleLayer::OnFossilStonePartDone(FossilStonePart* part) {
    // The part calls this as the last act of its own update. Its type is read first, since the
    // part may be gone once it is removed from its parent.
    const int type = part->GetType();
    // Has to precede UpdateAssembleStone, which would otherwise still count the part as flying and
    // keep its slot hidden.
    std::erase(flyingParts, part);
    part->removeFromParent();

    if (isVisible() && silhouette) {
        UpdateAssembleStone();
        PopToRest(stoneParts[type], 1.2f, type);
        PopToRest(stoneBacks[type], 1.2f, type);
        if (hand && !GetMainLayer()->IsFossilStoneAssembled()) SetupAndShowTutorialHand();
        PlaySound("extinct_stone_addpart");
    }
    LogEvent("fossil_stone_add_part");
}

void FossilStoneAssembleLayer::UpdateCompletion(float dt) {
    if (!completing) {
        // The tests run from left to right, so the delay counts down only once the last part has
        // landed. The zoo calls the stone assembled from the last tap on, which is why the list of
        // flying parts is checked too.
        if (GetMainLayer()->IsFossilStoneAssembled() && flyingParts.empty() && CountDown(completionDelay, dt))
            CompleteStone();
        return;
    }
    FadeOutStone(dt);
    if (!glowA->isVisible()) return EndCompletion();
    Spin(glowA, kGlowDegreesPerSecond, dt);
    Spin(glowB, kGlowDegreesPerSecond, dt);
}

void FossilStoneAssembleLayer::CompleteStone() {
    MainLayer& zoo = *GetMainLayer();
    // Read before the next stone is set up, because the coins, the score and the popup all belong
    // to the finished one. With 4 parts used, the player gets 4 coins and 20 points.
    const int parts = zoo.FossilStoneAssemblePartsUsed;
    completing = true;
    zoo.AddFossilCoins(parts);
    zoo.AddScore(MultiplyCounts(parts, kScorePerPart), false);
    // In the same frame as the payment, so that a save holds either the stone to pay or the next one.
    zoo.SetupNewFossilStoneToAssemble();

    const Vec2 stone = silhouette->position();
    zoo.SpawnItemCollect(this, stone, fmt::format("+{}", parts), "icon_fossil_coin.png");
    zoo.SpawnFossilCoinCollector(stone, coinIcon->position(), this, parts);
    removeAndForget(hand);
    StartGlow();
    PlaySound("extinct_stone_assembled");
}

void FossilStoneAssembleLayer::FadeOutStone(float dt) {
    for (const auto* sprites : {&stoneParts, &stoneBacks}) {
        for (Sprite* sprite : *sprites) {
            // Takes off a share of full opacity by frame time, so the stone is gone in about half
            // a second; the lower bound keeps a long frame from going below zero.
            const float opacity = std::max(static_cast<float>(sprite->opacity()) / kOpaque - kFadePerSecond * dt, 0.0f);
            sprite->setOpacity(static_cast<int>(opacity * kOpaque));
        }
    }
    // The last part may still be springing back from its landing, so the sprites are hidden only
    // when none of the part pictures has an action running.
    const bool settled =
        std::ranges::none_of(stoneParts, [](const Sprite* sprite) { return sprite->hasRunningActions(); });
    if (stoneParts[0]->isVisible() && settled) {
        for (int type = 0; type < kTypeCount; ++type) SetNodesVisible({stoneParts[type], stoneBacks[type]}, false);
    }
}

void FossilStoneAssembleLayer::StartGlow() {
    if (!glowA) {
        const Vec2 at = From(silhouette, 0, 20);
        const PictureOptions glow{.color = {161, 147, 139}, .z = kGlowZ};
        glowA = whileShown.AddPicture("fx_readytocollect.png", at, glow);
        glowB = whileShown.AddPicture("fx_readytocollect.png", at, glow);
    }
    // Each glow grows for 1 s, shrinks for 0.4 s and hides. UpdateCompletion takes the hiding of
    // glowA as the end of the completion, so the sequence must keep its last step.
    const std::pair<Sprite*, float> glows[] = {{glowA, 0.8f}, {glowB, 0.6f}};
    for (const auto& [glow, size] : glows) {
        glow->stopAllActions();
        glow->setVisible(true);
        glow->setScale(0);
        glow->setRotation(glow == glowB ? 22.5f : 0);
        glow->runAction(act::sequence(act::elasticOut(act::scaleTo(1, size)), act::scaleTo(0.4f, 0), act::hide()));
    }
}

void FossilStoneAssembleLayer::SetupNewStoneToAssemble() {
    GetMainLayer()->SetupNewFossilStoneToAssemble();
    PopInStone();
}

void FossilStoneAssembleLayer::PopInStone() {
    // Comes first to make the filled slots visible and opaque again. A new stone may arrive with
    // some slots already filled, and only those pop in.
    UpdateAssembleStone();
    const MainLayer& zoo = *GetMainLayer();
    for (int type = 0; type < kTypeCount; ++type) {
        if (!zoo.FossilStoneAssemblePartDone[type]) continue;
        PopToRest(stoneParts[type], 1.5f, type);
        PopToRest(stoneBacks[type], 1.5f, type);
    }
    PlaySound("extinct_stone_spawn");
}

void FossilStoneAssembleLayer::EndCompletion() {
    completing = false;
    // Refills the delay for the next stone, since the countdown used it up.
    completionDelay = kCompletionDelay;
    PopInStone();
}

} // namespace verdantia
