/*
 * Shows the result of a finished war season and pays its prizes when the player taps Collect.
 * OnShow reads the season and position from the zoo, turns the position into a reward group and
 * builds the banner, award and prize row from it. CreatePrizes leaves the prizes in a list that
 * CollectReward later pays out, so what is granted is what was shown. The tap then swaps Collect
 * for the brag item and brings up the close button. OnHide empties the lists for the next showing.
 */
#include "game/multiplayer/WarSeasonEndedLayer.h"

#include "framework/app/GameAudio.h"
#include "framework/ui/Animations.h"
#include "game/app/BigNumberText.h"
#include "game/app/GameManager.h"
#include "game/multiplayer/WarRewardLooks.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

namespace verdantia {

namespace {

constexpr float kTitleScale = 0.75f;
constexpr float kPrizeSpacing = 272;
constexpr float kShineDegreesPerSecond = 90;

} // namespace

// This title stands until OnShow puts in one that tells the season's number, if known.
void WarSeasonEndedLayer::init() {
    MessageWindowLayer::init();
    SetTitle("WAR SEASON ENDED", kTitleScale);
}

// The brag item takes the very place of the Collect button, so the button must be made first and
// the two are shown in turn.
void WarSeasonEndedLayer::CreateMenuItems(MenuItems& items) {
    collectButton = AddButton(items, ButtonTag::Collect, "Collect", FromCentre(0, kButtonY));
    CreateBragMenuItem(items, collectButton->position());
}

// Both shines turn at one speed, a full circle in four seconds, which keeps the angle between
// them.
void WarSeasonEndedLayer::update(float dt) {
    MessageWindowLayer::update(dt);
    for (Sprite* shine : shines) Spin(shine, kShineDegreesPerSecond, dt);
}

// Collect is made visible again because the last tap on it hid it. The close button stays hidden
// until the reward is taken.
void WarSeasonEndedLayer::OnShow() {
    MessageWindowLayer::OnShow();
    scheduleUpdate();
    HideBragMenuItem();
    closeButton->setVisible(false);
    collectButton->setVisible(true);

    const MainLayer& zoo = *GetMainLayer();
    const int season = zoo.GetWarResultSeason();
    SetTitle(season != MPServer::kUnknownSeason ? fmt::format("WAR SEASON #{} HAS ENDED", season)
                                                : "WAR SEASON HAS ENDED",
             kTitleScale);
    const Sprite* banner = CreateBanner(zoo.lastSeasonPosition);

    const int group = WarRecord::GetWarRewardsGroupByPosition(zoo.lastSeasonPosition);
    const WarReward award = WarRecord::GetWarRewardType(group, kWarAwardSlot);
    const bool hasAward = award != WarReward::None;
    whileShown.AddLabel("YOUR REWARD", From(banner, 0, hasAward ? -120 : -150), {.font = kOutlinedFont, .scale = 0.7f});
    if (hasAward) CreateAward(award, From(banner, 0, -280));
    // Without an award the prizes move 110 units nearer to the banner, into the space its picture
    // would have filled.
    CreatePrizes(group, From(banner, 0, hasAward ? -500 : -390));
}

// CreatePrizes only appends, so prizes left here would be shown and paid again next time. The
// shines are pointers to this showing's pictures, which update must not go on turning.
void WarSeasonEndedLayer::OnHide() {
    prizes.clear();
    shines.clear();
    MessageWindowLayer::OnHide();
}

const Sprite* WarSeasonEndedLayer::CreateBanner(int position) {
    const Sprite* banner =
        whileShown.AddPicture("label.png", From(collectButton, 0, 700), {.color = color::kDeepBlue, .z = 67});
    whileShown.AddLabel("You finished in position:", From(banner, -370, 0),
                        {.font = kOutlinedFont, .scale = 0.5f, .anchor = anchor::kLeft, .z = 68});
    whileShown.AddLabel(
        fmt::format("#{}", position), From(banner, 370, 0),
        {.font = kOutlinedFont, .scale = 0.6f, .anchor = anchor::kRight, .color = color::kValueYellow, .z = 68});
    return banner;
}

// The second shine is larger and starts 22.5 degrees further round, so that the two do not cover
// each other.
void WarSeasonEndedLayer::CreateAward(WarReward award, Vec2 position) {
    whileShown.AddPicture(WarRewardPicture(award), position, {.z = 67});
    shines = {
        whileShown.AddPicture("fx_ready.png", position, {.scale = 0.6f, .color = color::kGlowYellow}),
        whileShown.AddPicture("fx_ready.png", position,
                              {.scale = 0.8f, .color = color::kGlowYellow, .rotation = 22.5f}),
    };
}

// Works in two passes, because the row is centred and its width is known only once the empty slots
// have been left out.
void WarSeasonEndedLayer::CreatePrizes(int group, Vec2 centre) {
    for (int slot = kWarAwardSlot + 1; slot < WarRecord::kWarRewardSlotCount; ++slot) {
        const WarReward type = WarRecord::GetWarRewardType(group, slot);
        if (type != WarReward::None) prizes.push_back({type, WarRecord::GetWarRewardCount(group, slot), {}});
    }

    // The first icon's offset from the centre: three prizes stand at -272, 0 and 272, two at -136
    // and 136. With no prizes the loop below does not run and the offset goes unused.
    float x = -kPrizeSpacing * static_cast<float>(prizes.size() - 1) / 2;
    for (Prize& prize : prizes) {
        // Kept for Grant, which starts the collecting animation from here.
        prize.position = centre + Units(x, 0);
        const Sprite* icon = whileShown.AddPicture(WarRewardPicture(prize.type), prize.position,
                                                   {.scale = prize.type == WarReward::Pawboxes ? 0.5f : 0.7f, .z = 67});
        whileShown.AddLabel(WarRewardCountText(prize.type, prize.count), From(icon, 100, -50),
                            {.font = kOutlinedFont, .scale = 0.9f, .anchor = anchor::kRight, .z = 68});
        if (&prize != &prizes.back()) whileShown.AddLabel("+", From(icon, kPrizeSpacing / 2, 0));
        x += kPrizeSpacing;
    }
}

// The prizes stay in the list after they are paid, so hiding Collect is what keeps them from being
// paid twice. The base class gets the tap in any case.
void WarSeasonEndedLayer::MenuCallback(Node* sender) {
    if (TappedTag(sender) == ButtonTag::Collect) {
        collectButton->setVisible(false);
        CollectReward();
        ShowBragMenuItem(ShareReason::WarSeason, BragReward::Gems);
        ShowCloseButton();
    }
    MessageWindowLayer::MenuCallback(sender);
}

void WarSeasonEndedLayer::CollectReward() {
    for (const Prize& prize : prizes) Grant(prize);
    GetMainLayer()->CollectWarAward();
    // Now, and not only on closing: another window may take this one's place.
    GetMainLayer()->ForgetWarSeasonResult();
    PlaySound("collect_reward");
}

void WarSeasonEndedLayer::Grant(const Prize& prize) {
    MainLayer& zoo = *GetMainLayer();
    std::string text = fmt::format("+{}", prize.count);
    switch (prize.type) {
    case WarReward::Gems: zoo.AddGems(prize.count, true); break;
    case WarReward::Spins: zoo.AcquireSpinAndWinSpins(prize.count); break;
    case WarReward::Pawboxes: zoo.AcquirePawbox(prize.count, "war_reward"); break;
    // Hours are paid as what the zoo earns in that time at its present production, so the flying
    // text shows the cash and not the number of hours.
    case WarReward::HoursOfCash: {
        const BigNumber cash = zoo.GetCashProductionPerTime(prize.count * kSecondsPerHour);
        zoo.AddCash(cash);
        zoo.OnCashChanged();
        text = BigNumberText::FormatBigNumberTextShortWithPostfix(cash, false, true);
        break;
    }
    // A type that is not a prize grants nothing and shows no animation.
    default: return;
    }
    zoo.SpawnItemCollect(this, prize.position, text, WarRewardIcon(prize.type), {.rate = 2});
}

} // namespace verdantia
