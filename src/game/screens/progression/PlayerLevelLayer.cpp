/*
 * Shows the player's level and, below it, either the way to the next milestone or a gift box for a
 * milestone already reached. Gifts are handed out one at a time: a tap on the box pays a random
 * gift and starts nextStepTime, and when that runs out update shows the next box or the progress
 * line. The number of gifts collected, compared with the milestones reached, decides which of the
 * two it is.
 */
#include "game/screens/progression/PlayerLevelLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "framework/ui/Animations.h"
#include "game/app/BigNumberText.h"
#include "game/app/GameManager.h"
#include "game/zoo/Countdown.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

namespace verdantia {

namespace {

constexpr float kSmallGiftScale = 0.4f;
constexpr float kPauseAfterGift = 2.5f;

enum class Gift { Cash, FossilCoins, MythicalCoins, StoneParts, Pawboxes, Spin };
// Must match the number of values in Gift, because DrawGift casts a random number below it to the
// enum.
constexpr int kGiftKindCount = 6;

constexpr int kGiftCashSeconds = 5 * kSecondsPerHour;
constexpr int kGiftCoins = 20;
constexpr int kGiftStoneParts = 10;
constexpr int kGiftPawboxes = 5;
constexpr int kGiftSpins = 1;

// With 3 milestones reached and 1 gift collected, two boxes are still to come, one after the
// other.
bool IsGiftWaiting() {
    return GetMainLayer()->PlayerLevelMilestonesGiftCollected < GetMainLayer()->GetPlayerLevelMilestonesReached();
}

bool IsAllowed(Gift gift, const MainLayer& zoo) {
    switch (gift) {
    case Gift::FossilCoins: return zoo.IsAssembleFossilStoneAllowed();
    case Gift::MythicalCoins: return zoo.IsMythicalMemoryGameAllowed();
    case Gift::StoneParts:
        // The whole gift has to fit: with room for 9 more parts, a gift of 10 is not offered.
        return zoo.IsAssembleFossilStoneAllowed() && zoo.GetFossilStonePartItemsCountToMax() >= kGiftStoneParts;
    default: return true;
    }
}

// Draws again until the gift is allowed, which leaves all allowed kinds equally likely. The loop
// can end because Cash, Pawboxes and Spin are allowed in every case; a change to IsAllowed must
// keep at least one such kind.
Gift DrawGift(const MainLayer& zoo) {
    while (true) {
        const auto gift = static_cast<Gift>(randomBelow(kGiftKindCount));
        if (IsAllowed(gift, zoo)) return gift;
    }
}

// Credits the gift at once and returns the text and icon with which OnCollectReward shows it. The
// cash gift is worth five hours of production at the current rate, so it grows with the zoo.
MainLayer::PaidGift Pay(Gift gift, MainLayer& zoo) {
    const auto plus = [](int count) { return fmt::format("+{}", count); };
    switch (gift) {
    case Gift::Cash: {
        const BigNumber cash = zoo.GetCashProductionPerTime(kGiftCashSeconds);
        zoo.AddCash(cash);
        zoo.OnCashChanged();
        return {CashText(cash), "hud_stats_cash.png"};
    }
    case Gift::FossilCoins: zoo.AddFossilCoins(kGiftCoins); return {plus(kGiftCoins), "icon_fossil_coin.png"};
    case Gift::MythicalCoins: zoo.AddMythicalCoins(kGiftCoins); return {plus(kGiftCoins), "icon_mythical_coin.png"};
    case Gift::StoneParts:
        zoo.AcquireFossilStonePartItems(kGiftStoneParts);
        return {plus(kGiftStoneParts), "icon_fossil_stone.png"};
    case Gift::Pawboxes:
        zoo.AcquirePawbox(kGiftPawboxes, "playerlevel_milestone");
        return {plus(kGiftPawboxes), "icon_pawbox.png"};
    case Gift::Spin: zoo.AcquireSpinAndWinSpins(kGiftSpins); return {plus(kGiftSpins), "icon_spin.png"};
    }
    return {};
}

} // namespace

void PlayerLevelLayer::init() {
    MessageWindowLayer::init();
    SetTitle("PLAYER LEVEL");
    giftParts.SetBuildParent(messageWindow);
}

void PlayerLevelLayer::OnShow() {
    levelPlate = whileShown.AddPlate(FromCentre(0, 240), "label3.png", color::kProgressOrange);
    whileShown.AddPicture("ui_element_shadow.png", From(levelPlate, 0, -96));
    whileShown.AddLabel(fmt::format("LEVEL {}", GetMainLayer()->PlayerLevel), levelPlate->position(),
                        {.scale = 1.1f, .color = color::kSubtitleYellow});
    whileShown.AddParagraph("Fill up the XP meter to level-up and earn gems. The XP meter will fill a bit every time "
                            "you collect cash from animals. Additionally, after certain count of level-ups you will "
                            "reach milestones and earn a surprise gift!",
                            From(levelPlate, 0, -140), {.scale = 0.55f, .width = 800});
    // Built even when a gift is waiting and then only hidden, since update brings it back after
    // the last gift.
    CreateMilestoneProgress();
    if (IsGiftWaiting()) {
        ShowGift(true);
        ShowMilestoneProgress(false);
    }

    // Zero means that no step is pending, so a pause left over from an earlier showing cannot run
    // on.
    nextStepTime = 0;
    ShowGameLink();
    scheduleUpdate();
    MessageWindowLayer::OnShow();
}

void PlayerLevelLayer::OnHide() {
    ShowGift(false);
    MessageWindowLayer::OnHide();
}

void PlayerLevelLayer::CreateMilestoneProgress() {
    line = AddProgressLine(From(levelPlate, 0, -580));
    lineEnd = whileShown.AddPicture("xp_progress_finish.png", line->position() + Vec2{HalfWidth(line), 0},
                                    {.color = color::kProgressOrange, .z = 67});
    flag = AddProgressFlag(line->position());
    smallGift = whileShown.AddPicture("visitor_gift_box.png", From(lineEnd, 0, 80), {.scale = kSmallGiftScale});
    UpdateMilestoneProgress();
}

// The flag stands at the share of levels gained between the last milestone and the next. If they
// need 10 and 20 levels, level 13 gives (13 - 10) / (20 - 10) = 0.3 of the line. The casts keep
// the division from being cut to a whole number.
void PlayerLevelLayer::UpdateMilestoneProgress() {
    const MainLayer* zoo = GetMainLayer();
    const int reached = zoo->GetPlayerLevelMilestonesReached();
    const int from = MainLayer::GetPlayerLevelMilestoneRequiredNumOfLevels(reached);
    const int to = MainLayer::GetPlayerLevelMilestoneRequiredNumOfLevels(reached + 1);
    const float progress = static_cast<float>(zoo->PlayerLevel - from) / static_cast<float>(to - from);
    for (Sprite* part : {flag.pole, flag.cloth}) part->setPositionX(PointOnProgressLine(line, progress).x);
}

void PlayerLevelLayer::ShowMilestoneProgress(bool show) {
    SetNodesVisible({line, lineEnd, flag.pole, flag.cloth, smallGift}, show);
    if (!show) return;
    for (Sprite* part : {line, lineEnd, flag.pole, flag.cloth}) PopIn(part);
    // The gift is drawn smaller than its picture, so it needs its own final scale.
    PopIn(smallGift, kSmallGiftScale);
}

void PlayerLevelLayer::ShowGift(bool show) {
    giftParts.Clear();
    // The box belongs to the parts just cleared, and update wobbles it whenever the pointer is
    // set.
    giftBox = nullptr;
    if (!show) return;

    giftParts
        .AddLabel("YOU REACHED A MILESTONE! COLLECT YOUR GIFT!", From(levelPlate, 0, -466),
                  {.scale = 0.7f, .width = 800, .color = color::kSubtitleYellow, .opacity = 0, .z = 66})
        ->runAction(act::fadeIn(0.5f));
    giftBox = giftParts.AddPicture("visitor_gift_box.png", From(levelPlate, 0, -620), {.tag = ButtonTag::LevelGift});
    PopIn(giftBox);
    PointHand(giftParts.AddPicture("hand.png", {}, {.z = 67}), From(giftBox, 40, -40), false);
    wobble = {};
}

void PlayerLevelLayer::update(float dt) {
    MessageWindowLayer::update(dt);
    if (giftBox) wobble.Update(giftBox, dt);
    // The first test keeps the countdown idle at zero; otherwise the step below could run without
    // a gift having been opened.
    if (nextStepTime <= 0 || !CountDown(nextStepTime, dt)) return;
    if (IsGiftWaiting()) {
        ShowGift(true);
    } else {
        ShowMilestoneProgress(true);
    }
}

void PlayerLevelLayer::MenuCallback(Node* sender) {
    MessageWindowLayer::MenuCallback(sender);
    if (TappedTag(sender) == ButtonTag::LevelGift) OpenGift();
}

// The collected count goes up here, so that IsGiftWaiting is right when the pause ends. The reward
// comes before ShowGift(false), because it takes its position from giftBox, which that call sets
// to null. With the box gone, the same gift cannot be tapped twice.
void PlayerLevelLayer::OpenGift() {
    nextStepTime = kPauseAfterGift;
    ++GetMainLayer()->PlayerLevelMilestonesGiftCollected;
    OnCollectReward();
    ShowGift(false);
    PlaySound("giftbox_open");
}

void PlayerLevelLayer::OnCollectReward() {
    MainLayer& zoo = *GetMainLayer();
    const MainLayer::PaidGift paid = Pay(DrawGift(zoo), zoo);
    zoo.SpawnItemCollect(this, From(giftBox, 0, 80), paid.text, paid.icon);
    zoo.ThrowGiftConfetti(giftBox->position(), messageWindow);
}

} // namespace verdantia
