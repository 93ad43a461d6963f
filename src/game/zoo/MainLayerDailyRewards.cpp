/*
 * Runs the daily reward calendar: whether it is valid, whether a day can be claimed, and what the
 * day pays. ClaimDailyReward stamps the server date, advances DailyRewardsClaimed and hands the
 * day's type and amount to PayDailyReward, which passes them on to the matching currency, pawbox
 * or animal method. The day counts compare saved dates with serverDate, not with the device clock.
 */
#include "engine/base/Log.h"
#include "framework/app/Dates.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

namespace {

constexpr int kScorePerClaimedDay = 140;

} // namespace

bool MainLayer::IsDailyRewardsValid() const {
    if (DailyRewardsCurIndex == kNoDailyRewardTable) return false;
    // A calendar with no days left stays valid for the rest of the day of its last claim.
    return HasUnclaimedDailyRewardDay() || GetDailyRewardsDaysSinceLastClaim() == 0;
}

int MainLayer::GetDailyRewardsDaysSinceLastClaim() const {
    return lastClaimDays.CountDaysSince(DailyRewardsLastClaimDate, serverDate);
}

int MainLayer::GetDailyRewardsDaysSinceWindowClose() const {
    return windowCloseDays.CountDaysSince(DailyRewardsWindowCloseDate, serverDate);
}

bool MainLayer::HasNewDailyReward() const {
    return !MPNeedToUpdateDate() && GetDailyRewardsDaysSinceLastClaim() != 0;
}

bool MainLayer::ClaimDailyReward() {
    // Zero days since the last claim means today's reward is taken, so a second call on the same
    // date pays nothing.
    if (!HasUnclaimedDailyRewardDay() || GetDailyRewardsDaysSinceLastClaim() == 0) return false;
    DailyRewardsLastClaimDate = serverDate;
    // The reward is looked up by the zero-based day, while the score below uses the count after
    // the increment: the first claim reads day 0 and scores 140, the third reads day 2 and scores
    // 420.
    const int day = DailyRewardsClaimed++;
    PayDailyReward(GetDailyRewardType(day), GetDailyRewardAmount(day));
    AddScore(kScorePerClaimedDay * DailyRewardsClaimed, false);
    return true;
}

void MainLayer::PayDailyReward(DailyReward type, int amount) {
    switch (type) {
    case DailyReward::Gems: AddGems(amount, true); break;
    case DailyReward::DaysOfCash:
        AddCash(GetCashProductionPerTime(amount * kSecondsPerDay));
        // AddCash does not do this itself, and without it the next plot and the tutorial goal
        // would not react here.
        OnCashChanged();
        break;
    case DailyReward::Pawboxes: AcquirePawbox(amount, "dailyrewards"); break;
    case DailyReward::Spins: AcquireSpinAndWinSpins(amount); break;
    case DailyReward::FossilCoins: AddFossilCoins(amount); break;
    case DailyReward::MythicalCoins: AddMythicalCoins(amount); break;
    case DailyReward::FossilStoneParts: AcquireFossilStonePartItems(amount); break;
    case DailyReward::Animal: PayDailyRewardAnimal(); break;
    case DailyReward::HoursOfCash:
    case DailyReward::None: break;
    }
}

void MainLayer::PayDailyRewardAnimal() {
    const int plot = DailyRewardsAnimalForPlot;
    // A negative index means no plot was chosen for the animal, and nothing is paid.
    if (plot < 0) return;
    // The same reward unlocks a missing animal at rank 0 or raises an owned one by a rank. At
    // kMaxRank it changes nothing.
    if (!IsAnimalUnlocked(plot, kDailyRewardSlot)) {
        UnlockAnimal(plot, kDailyRewardSlot);
    } else if (GetAnimalRank(plot, kDailyRewardSlot) < kMaxRank) {
        RankUpAnimal(plot, kDailyRewardSlot);
    }
}

void MainLayer::RepairDailyRewardDates() {
    // No day could ever be counted from such a date. Today's gives no extra claim and lets the calendar go on tomorrow.
    for (std::string* date : {&DailyRewardsLastClaimDate, &DailyRewardsWindowCloseDate}) {
        // An empty date is left as it is; only text that cannot be read as a date is replaced.
        if (date->empty() || DayCounter::IsReadable(*date)) continue;
        logText("A saved date of the daily rewards is not valid and was replaced");
        *date = Dates::FormatTimeToDate(Dates::GetTimeIntervalSinceOSRefDate());
    }
}

} // namespace verdantia
