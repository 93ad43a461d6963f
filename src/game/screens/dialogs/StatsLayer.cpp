/*
 * Lists the zoo's statistics in eight rows, two of which keep running while the window is updated.
 * OnShow writes the other six once, as they stand on opening, and keeps the labels of the play
 * time and the online time. Each update then passes fresh durations to these two, which rewrite
 * their text when the whole second changes.
 */
#include "game/screens/dialogs/StatsLayer.h"

#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

#include <cmath>

namespace verdantia {

void StatsLayer::RunningTime::Show(double seconds) {
    // Both 12.3 and 12.9 round down to 12, so the text is formatted once for that second rather
    // than on each frame.
    if (shownSecond.ChangeTo(std::floor(seconds))) label->setText(TimeText::FormatTimeText3(seconds));
}

void StatsLayer::init() {
    MessageWindowLayer::init();
    SetTitle("STATS");
}

void StatsLayer::CreateMenuItems(MenuItems& items) {
    CreateBragMenuItem(items, FromCentre(0, kButtonY));
}

void StatsLayer::OnShow() {
    MainLayer& zoo = *GetMainLayer();
    ShowBragMenuItem(ShareReason::Stats, zoo.CanRewardStatsBrag() ? BragReward::MythicalCoins : BragReward::None);
    MessageWindowLayer::OnShow();
    scheduleUpdate();

    const BigNumber animalsSpawned(static_cast<std::uint64_t>(zoo.GetLifetimeAnimalsSpawned()));
    // Assigning a whole new RunningTime also clears shownSecond, so the new, empty label gets its
    // text even if the second is the same as before.
    playTime = {AddRow(0, "Play time")};
    AddRow(1, "Earnings", CashText(zoo.GetCashProductionPerTime(1)) + "/s");
    AddRow(2, "Lifetime earnings", CashText(zoo.LifetimeCash));
    AddRow(3, "Season earnings", CashText(zoo.SeasonCash));
    AddRow(4, "Lifetime wildlife tokens", CountText(zoo.LifetimeWildlifeTokens));
    AddRow(5, "Season spent tokens", CountText(zoo.SeasonSpentWildlifeTokens));
    AddRow(6, "Lifetime animals spawned", CountText(animalsSpawned));
    onlineTime = {AddRow(7, "Online time (non-idle)")};
    // Fills both running rows at once instead of leaving them blank until the first update.
    UpdatePlayTimeLabel();
}

Label* StatsLayer::AddRow(int index, std::string_view name, std::string_view value) {
    // Row 0 is at 320 and row 7 at -170.
    const float y = 320 - 70 * static_cast<float>(index);
    whileShown.AddLabel(name, FromCentre(-390, y), {.scale = 0.6f, .anchor = anchor::kLeft});
    return whileShown.AddLabel(
        value, FromCentre(390, y),
        {.font = kOutlinedFont, .scale = 0.6f, .anchor = anchor::kRight, .color = color::kBrightGreen});
}

void StatsLayer::update(float dt) {
    MessageWindowLayer::update(dt);
    UpdatePlayTimeLabel();
}

void StatsLayer::UpdatePlayTimeLabel() {
    // Computed from the clock and a start time, so it doesn't depend on adding up frames.
    playTime.Show(Dates::GetTimeIntervalSinceOSRefDate() - GetMainLayer()->PlayTimeStartTime);
    onlineTime.Show(GetMainLayer()->OnlineTime);
}

} // namespace verdantia
