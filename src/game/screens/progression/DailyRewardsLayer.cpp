/*
 * Draws the reward calendar, moves a selection over its days and carries out the claim. `OnShow`
 * builds the slots from the zoo's state, and later taps and claims change those same nodes through
 * `slots`. The zoo's `DailyRewardsClaimed` serves both as the number of claimed days and as the
 * index of the next one, since days count from 0. `selectedDay` decides which slot pulses and what
 * the claim button says. A claim moves the selection on by a day, except on the last one, which
 * ends the cycle.
 */
#include "game/screens/progression/DailyRewardsLayer.h"

#include "framework/app/GameAudio.h"
#include "framework/ui/Animations.h"
#include "game/app/BigNumberText.h"
#include "game/app/GameManager.h"
#include "game/screens/progression/Sparkles.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

namespace verdantia {
namespace {

constexpr int kDaysPerRow = 7;
constexpr int kLastDay = DailyCalendar::kDailyRewardDays - 1;
// Also put back on a slot once its reward has been claimed.
constexpr std::string_view kPlainPlace = "ui_dailyreward_place.png";

// One reward's two pictures: the one in the calendar, and the one handed to `SpawnItemCollect`
// when the reward is claimed.
struct RewardIcons {
    std::string_view inSlot;
    std::string_view whenClaimed;
};

/// By `DailyReward`, without the animal.
constexpr RewardIcons kRewardIcons[] = {
    {"icon_dailyreward_gem.png", "icon_gem.png"},
    {"icon_dailyreward_cash.png", "hud_stats_cash.png"},
    {"icon_dailyreward_timeskip.png", "hud_stats_cash.png"},
    {"icon_dailyreward_pawbox.png", "icon_pawbox.png"},
    {"icon_dailyreward_spin.png", "icon_spin.png"},
    {"icon_dailyreward_fossilcoin.png", "icon_fossil_coin.png"},
    {"icon_dailyreward_mythicalcoin.png", "icon_mythical_coin.png"},
    {"icon_dailyreward_fossilstone.png", "icon_fossil_stone.png"},
};

/// Null for the animal and for an empty day.
const RewardIcons* FindIcons(DailyReward type) {
    // The enum value is the row number, so the table must keep the order of `DailyReward`. The two
    // types without a row have to be turned away before the lookup.
    return type == DailyReward::None || type == DailyReward::Animal ? nullptr : &kRewardIcons[static_cast<int>(type)];
}

/// 0 for the day that can be claimed now, less for a claimed one.
int DaysUntilClaimable(int day) {
    const MainLayer& zoo = *GetMainLayer();
    const int ahead = day - zoo.DailyRewardsClaimed;
    // With 3 days claimed, day 3 gives 0 and day 5 gives 2. If the last claim was made today, both
    // wait a day longer and give 1 and 3. A claimed day such as 2 gives -1 either way.
    return ahead >= 0 && zoo.GetDailyRewardsDaysSinceLastClaim() == 0 ? ahead + 1 : ahead;
}

std::string ClaimCaption(int daysToWait) {
    if (daysToWait < 0) return "Already claimed";
    if (daysToWait == 0) return "Claim today's reward!";
    return daysToWait == 1 ? "Claim tomorrow" : fmt::format("Claim in {} days", daysToWait);
}

std::string DayText(int day) {
    return fmt::format("DAY {}", day + 1);
}

} // namespace

void DailyRewardsLayer::init() {
    SharedMenuLayer::init();
    SetTitle("DAILY REWARDS");
}

void DailyRewardsLayer::CreateMenuItems(MenuItems& items) {
    // The position is left empty because `OnShow` places the button against a panel that it makes
    // anew each time.
    claimButton =
        AddButton(items, ButtonTag::ClaimDailyReward, "Claim today's reward", {}, {.images = "btn6", .scale = 0.6f});
}

void DailyRewardsLayer::OnShow() {
    SharedMenuLayer::OnShow();
    const Sprite* panel =
        whileShown.AddPicture("ui_dailyrewards_content_window.png", From(windowSprite, 0, -22), {.z = 67});
    whileShown.AddLabel("Come back every day to collect rewards!", From(panel, 0, 288), {.scale = 0.6f, .z = 68});
    // Seven days to a row: day 9 falls in column 2 of the lower row, at x = -646 + 432 = -214 and
    // y = -114.
    for (int day = 0; day <= kLastDay; ++day)
        CreateSlot(day, From(panel, -646 + 216.0f * (day % kDaysPerRow), day < kDaysPerRow ? 142 : -114));

    const MainLayer& zoo = *GetMainLayer();
    claimButton->setPosition(From(panel, 0, -22) - Vec2{0, HalfHeight(panel)});
    claimButton->setVisible(zoo.HasUnclaimedDailyRewardDay());
    // Selecting needs the slots built above, because it pulses their pictures. With nothing left
    // to claim, no day is selected, and the hidden button only serves as the label's reference
    // point.
    if (zoo.HasUnclaimedDailyRewardDay())
        OnDailyRewardSelected(zoo.DailyRewardsClaimed);
    else
        ShowNextCycleLabel(-20);
}

void DailyRewardsLayer::OnHide() {
    SharedMenuLayer::OnHide();
    // These point at nodes of the showing that has ended, and the next `OnShow` makes new ones.
    // `selectedDay` must be reset too, or selecting the same day next time would return early,
    // with no pulse and an outdated button.
    slots = {};
    selectedDay = kNoDay;
    glow = nullptr;
}

void DailyRewardsLayer::update(float dt) {
    SharedMenuLayer::update(dt);
    // Null unless this showing has an animal still to be won.
    if (glow) Spin(glow, kGlowDegreesPerSecond, dt);
}

void DailyRewardsLayer::CreateSlot(int day, Vec2 position) {
    const MainLayer& zoo = *GetMainLayer();
    // True for the next day in line even when it must wait until tomorrow. Such a slot gets the
    // highlighted plate and green text, but its label still reads "DAY 4" and not "CLAIM".
    const bool next = day == zoo.DailyRewardsClaimed;
    // The animal's slot is highlighted from the first day of the cycle, not just when its turn
    // comes.
    const bool animalToWin = zoo.GetDailyRewardType(day) == DailyReward::Animal && zoo.HasUnclaimedDailyRewardDay();
    Slot& slot = slots[day];

    slot.place = whileShown.AddPicture(next || animalToWin ? "ui_dailyreward_place_claim.png" : kPlainPlace, position,
                                       {.tag = TagAt(ButtonTag::FirstDailyReward, day), .z = 69});
    CreateReward(day, position);
    if (day < zoo.DailyRewardsClaimed) MarkClaimed(day);
    if (animalToWin) glow = whileShown.AddPicture("fx_ready.png", position + Units(0, 4), {.scale = 0.45f, .z = 70});

    const Vec2 below = position + Units(0, -116);
    whileShown.AddPicture("ui_dailyreward_label.png", below, {.color = {0, 0, 34}, .z = 68});
    slot.dayLabel = whileShown.AddLabel(DaysUntilClaimable(day) == 0 ? "CLAIM" : DayText(day), below,
                                        {.scale = 0.5f, .color = next ? Color{98, 255, 128} : kWhite, .z = 69});
}

void DailyRewardsLayer::CreateReward(int day, Vec2 position) {
    const MainLayer& zoo = *GetMainLayer();
    const DailyReward type = zoo.GetDailyRewardType(day);
    if (const RewardIcons* icons = FindIcons(type)) {
        // A negative count is shown as 0.
        const int count = std::max(zoo.GetDailyRewardCount(day), 0);
        const std::string text =
            type == DailyReward::HoursOfCash ? fmt::format("{}h", count) : "x" + CountText(BigNumber(count));
        const Color tint = DaysUntilClaimable(day) == 0 ? color::kPlateBlue : kWhite;
        whileShown.AddPicture(icons->inSlot, position + Units(0, 4), {.z = 71});
        slots[day].countLabel = whileShown.AddLabel(text, position + Units(78, -90),
                                                    {.scale = 0.7f, .anchor = Vec2{1, 0}, .color = tint, .z = 72});
    } else if (type == DailyReward::Animal) {
        const std::string animal =
            MainLayer::GetAnimalFileBaseName(zoo.DailyRewardsAnimalForPlot, AnimalKind::Wild, kDailyRewardSlot);
        whileShown.AddPicture(fmt::format("icon_dailyreward_animal_{}.png", animal), position + Units(0, -78),
                              {.anchor = anchor::kBottom, .z = 71});
    }

    // A multiplier below 2 changes nothing and gets no badge. The icon ends 2 units left of the
    // slot's middle and the text starts 2 units right of it, so the pair stays together whatever
    // the number's width.
    if (const int multiplier = zoo.GetDailyRewardFacebookMultiplier(day); multiplier >= 2) {
        whileShown.AddPicture("icon_facebook.png", position + Units(-2, 84), {.anchor = anchor::kRight, .z = 73});
        whileShown.AddLabel(fmt::format("x{}", multiplier), position + Units(2, 84),
                            {.font = kOutlinedFont, .scale = 0.6f, .anchor = anchor::kLeft, .z = 73});
    }
}

Sprite* DailyRewardsLayer::MarkClaimed(int day) {
    Slot& slot = slots[day];
    // The last day gets the tick but no overlay, so its `doneOverlay` stays null and code that
    // walks over a slot's parts has to test for that.
    if (day != kLastDay)
        slot.doneOverlay =
            whileShown.AddPicture("ui_dailyreward_place_done_overlay.png", From(slot.place, 0, 4), {.z = 72});
    return whileShown.AddPicture("icon_done.png", From(slot.place, 70, -64), {.z = 73});
}

void DailyRewardsLayer::ShowNextCycleLabel(float offsetY) {
    whileShown.AddLabel("New daily rewards are coming tomorrow!", From(claimButton, 0, offsetY),
                        {.scale = 0.6f, .z = 68});
}

void DailyRewardsLayer::MenuCallback(Node* sender) {
    const ButtonTag tag = TappedTag(sender);
    SharedMenuLayer::MenuCallback(sender);
    // Each slot's picture carries the tag `FirstDailyReward` plus its day, which is turned back
    // into the day here. Any day may be selected, claimed and future ones included; the button
    // then tells how it stands.
    if (const auto day = TagIndex(tag, ButtonTag::FirstDailyReward, ButtonTag::LastDailyReward)) {
        OnDailyRewardSelected(*day);
        PlaySound("tap_tab");
    } else if (tag == ButtonTag::ClaimDailyReward) {
        OnDailyRewardClaim();
    }
}

void DailyRewardsLayer::OnDailyRewardSelected(int day) {
    // A second tap on the same day must not start another pulse on top of the running one.
    if (day == selectedDay) return;
    if (selectedDay != kNoDay) {
        for (Sprite* part : {slots[selectedDay].place, slots[selectedDay].doneOverlay}) {
            if (!part) continue;
            // Stopping a pulse halfway leaves the picture at some size between 1 and 1.1, hence
            // the reset.
            part->stopAllActions();
            part->setScale(1);
        }
    }

    selectedDay = day;
    // `kNoDay` only clears the old selection. It has to stop here, since -1 is no valid index into
    // `slots`.
    if (day == kNoDay) return;
    UpdateClaimButton();
    // The overlay of a claimed day pulses along with its plate, so that the two keep the same
    // size.
    for (Sprite* part : {slots[day].place, slots[day].doneOverlay}) {
        if (part) Pulse(part, 1.1f, 1, 0.5f);
    }
}

void DailyRewardsLayer::UpdateClaimButton() {
    const int daysToWait = DaysUntilClaimable(selectedDay);
    claimButton->SetLabelText(ClaimCaption(daysToWait));
    claimButton->setEnabled(daysToWait == 0);
}

void DailyRewardsLayer::OnDailyRewardClaim() {
    // Read before the claim, so that everything below works on the day being claimed even when the
    // zoo moves its count on.
    const int day = GetMainLayer()->DailyRewardsClaimed;
    // When the zoo refuses, nothing is marked or paid, and the button is brought up to date with
    // the zoo's state.
    if (!GetMainLayer()->ClaimDailyReward()) return UpdateClaimButton();

    Slot& slot = slots[day];
    slot.place->setPicture(kPlainPlace);
    SetNodesVisible({slot.countLabel}, false);
    Bump(MarkClaimed(day), 0);
    slot.dayLabel->setText(DayText(day));
    slot.dayLabel->setColor(kWhite);
    PresentReward(day);

    // Leaves before the selection moves on, because `day + 1` would lie past the end of `slots`.
    if (day == kLastDay) return FinishCycle();
    OnDailyRewardSelected(day + 1);
    PlaySound("buy");
}

/// Also pays hours of cash, the one reward that the zoo leaves to the calendar.
void DailyRewardsLayer::PresentReward(int day) {
    MainLayer& zoo = *GetMainLayer();
    const DailyReward type = zoo.GetDailyRewardType(day);
    const RewardIcons* icons = FindIcons(type);
    // The animal has no row in the icon table, so nothing flies to the player for it.
    if (!icons) return;

    const int amount = zoo.GetDailyRewardAmount(day);
    std::string text = std::to_string(amount);
    // For both kinds of cash, the amount is a length of time. An amount of 4 hours becomes what
    // the zoo produces in 4 * `kSecondsPerHour` seconds, and that sum is shown in place of the 4.
    if (type == DailyReward::HoursOfCash || type == DailyReward::DaysOfCash) {
        const bool hours = type == DailyReward::HoursOfCash;
        const BigNumber cash = zoo.GetCashProductionPerTime(amount * (hours ? kSecondsPerHour : kSecondsPerDay));
        text = CashText(cash);
        if (hours) {
            zoo.AddCash(cash);
            zoo.OnCashChanged();
        }
    }
    zoo.SpawnItemCollect(this, slots[day].place->position(), "+" + text, icons->whenClaimed);
}

void DailyRewardsLayer::FinishCycle() {
    const Vec2 middle = From(slots[kLastDay].place, 0, 4);
    // The sparkles are endless and outlive this call, so the lambda keeps its own copy of
    // `middle`.
    whileShown.Add(
        make<Sparkles>(Sparkles::kEndless, Color{196, 192, 31}, [middle] { return middle + Sparkles::Scatter(128); }),
        71);
    ShowNextCycleLabel(0);
    // Stops the last slot's pulse without selecting another day.
    OnDailyRewardSelected(kNoDay);
    claimButton->setVisible(false);
    PlaySound("rankup");
}

} // namespace verdantia
