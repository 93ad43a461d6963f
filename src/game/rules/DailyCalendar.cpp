/*
 * Holds the reward tables and moves the calendar from one cycle to the next. SetupDailyRewards
 * steps the table index and has RestoreDailyRewardDays copy that table into the per-day arrays,
 * from which a day's amount is computed. The index alone is enough to rebuild those arrays, so a
 * loaded cycle can be put right from its table. ResetDailyRewards empties the arrays but leaves
 * the index, which is how the next setup finds the following table.
 */
#include "game/rules/DailyCalendar.h"

#include "game/rules/FieldVisitor.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace verdantia {

namespace {

using enum DailyReward;

struct Day {
    DailyReward type;
    int count;
};

// Day 13, the calendar's last, and also the length of each table row, which holds days 0 to 12.
constexpr int kLastDay = DailyCalendar::kDailyRewardDays - 1;

/// Every day but the last, which is always the animal.
constexpr Day kDailyRewardTables[kPlotCount][kLastDay] = {
    {{Gems, 2},
     {HoursOfCash, 1},
     {Pawboxes, 1},
     {Spins, 1},
     {Gems, 3},
     {Pawboxes, 3},
     {DaysOfCash, 1},
     {HoursOfCash, 3},
     {FossilCoins, 15},
     {Gems, 2},
     {MythicalCoins, 15},
     {FossilStoneParts, 5},
     {HoursOfCash, 4}},
    {{Pawboxes, 2},
     {MythicalCoins, 10},
     {Gems, 2},
     {Spins, 1},
     {DaysOfCash, 1},
     {HoursOfCash, 4},
     {FossilCoins, 15},
     {Gems, 4},
     {HoursOfCash, 6},
     {Spins, 1},
     {FossilStoneParts, 7},
     {MythicalCoins, 10},
     {Gems, 3}},
    {{HoursOfCash, 6},
     {DaysOfCash, 1},
     {Pawboxes, 2},
     {FossilCoins, 20},
     {HoursOfCash, 4},
     {Spins, 1},
     {Gems, 2},
     {MythicalCoins, 20},
     {DaysOfCash, 1},
     {Pawboxes, 3},
     {HoursOfCash, 5},
     {FossilStoneParts, 8},
     {Gems, 3}},
    {{MythicalCoins, 25},
     {HoursOfCash, 8},
     {DaysOfCash, 1},
     {Pawboxes, 3},
     {Gems, 3},
     {HoursOfCash, 4},
     {Spins, 1},
     {FossilStoneParts, 9},
     {Gems, 2},
     {HoursOfCash, 4},
     {FossilCoins, 25},
     {HoursOfCash, 4},
     {Pawboxes, 2}},
    {{HoursOfCash, 5},
     {Pawboxes, 3},
     {Gems, 2},
     {HoursOfCash, 6},
     {FossilCoins, 20},
     {Gems, 3},
     {Pawboxes, 2},
     {DaysOfCash, 1},
     {Spins, 1},
     {HoursOfCash, 6},
     {FossilStoneParts, 6},
     {MythicalCoins, 20},
     {HoursOfCash, 8}},
    {{FossilCoins, 20},
     {Gems, 3},
     {HoursOfCash, 5},
     {HoursOfCash, 3},
     {Pawboxes, 3},
     {Gems, 2},
     {FossilCoins, 10},
     {MythicalCoins, 20},
     {Spins, 1},
     {DaysOfCash, 1},
     {Pawboxes, 2},
     {Gems, 2},
     {FossilStoneParts, 10}},
    {{Pawboxes, 2},
     {HoursOfCash, 4},
     {Spins, 1},
     {MythicalCoins, 15},
     {HoursOfCash, 3},
     {Gems, 3},
     {FossilCoins, 10},
     {HoursOfCash, 5},
     {Pawboxes, 4},
     {FossilCoins, 10},
     {DaysOfCash, 1},
     {Gems, 4},
     {MythicalCoins, 15}},
    {{Gems, 2},
     {Pawboxes, 3},
     {HoursOfCash, 8},
     {Gems, 3},
     {MythicalCoins, 25},
     {FossilCoins, 25},
     {DaysOfCash, 1},
     {Pawboxes, 2},
     {MythicalCoins, 15},
     {Spins, 1},
     {HoursOfCash, 6},
     {Gems, 2},
     {FossilStoneParts, 10}},
    {{DaysOfCash, 1},
     {HoursOfCash, 5},
     {Pawboxes, 4},
     {FossilCoins, 20},
     {Spins, 1},
     {HoursOfCash, 7},
     {Pawboxes, 2},
     {Gems, 5},
     {FossilStoneParts, 10},
     {MythicalCoins, 20},
     {HoursOfCash, 3},
     {MythicalCoins, 15},
     {FossilCoins, 15}},
};

// Far above anything in the tables, yet small enough that a day's amount in seconds fits an int.
constexpr int kMaxCount = 1000;
// With both limits met, 1000 days times 10 is 10,000 days, or 864,000,000 seconds, which is under
// the int limit of about 2.147 billion. Raising either limit needs this sum again.
constexpr int kMaxMultiplier = 10;

} // namespace

// The loop must come before the animal's field, because that field's range depends on the last
// day's type. On a load the type has just been read, so the range fits the loaded cycle and not
// the one held before.
void DailyCalendar::VisitFields(FieldVisitor& visit) {
    for (int day = 0; day < kDailyRewardDays; ++day) {
        visit(fmt::format("DailyRewardType{}", day), DailyRewardType[day], {.absent = None, .range = {None, Animal}});
        visit(fmt::format("DailyRewardCount{}", day), DailyRewardCount[day], {.absent = -1, .range = {-1, kMaxCount}});
        visit(fmt::format("DailyRewardFacebookMultiplier{}", day), DailyRewardFacebookMultiplier[day],
              {.absent = -1, .range = {-1, kMaxMultiplier}});
    }
    // RestoreDailyRewardDays uses this number as a table index and tests it only for -1, so the
    // upper bound must stay at the last table.
    visit("DailyRewardsCurIndex", DailyRewardsCurIndex, {.absent = -1, .range = {-1, kPlotCount - 1}});
    visit("DailyRewardsClaimed", DailyRewardsClaimed, {.range = {0, kDailyRewardDays}});
    // A running cycle always has an animal to show and to give.
    const int lowestPlot = DailyRewardType[kLastDay] == Animal ? 0 : -1;
    // If the cycle runs but no animal is saved, the absent -1 lies below the range, so a load
    // turns it into plot 0 and reports the key.
    visit("DailyRewardsAnimalForPlot", DailyRewardsAnimalForPlot,
          {.absent = -1, .range = {lowestPlot, kPlotCount - 1}});
    visit("DailyRewardsLastClaimDate", DailyRewardsLastClaimDate);
    visit("DailyRewardsWindowCloseDate", DailyRewardsWindowCloseDate);
    visit("DailyRewardsTimeZone", DailyRewardsTimeZone);
}

// From -1 the first cycle gets table 0, and after table 8 the step gives 9 % 9 = 0. The index has
// to move first, since the restore reads it.
void DailyCalendar::SetupDailyRewards() {
    DailyRewardsCurIndex = (DailyRewardsCurIndex + 1) % kPlotCount;
    RestoreDailyRewardDays();
    DailyRewardsClaimed = 0;
}

bool DailyCalendar::RestoreDailyRewardDays() {
    if (DailyRewardsCurIndex == kNoDailyRewardTable) return false;
    bool differed = false;
    for (int day = 0; day < kDailyRewardDays; ++day) {
        // The last day must not reach the table, whose rows end one day earlier.
        const Day reward = day == kLastDay ? Day{Animal, 1} : kDailyRewardTables[DailyRewardsCurIndex][day];
        // Compared before the writes below, which would hide the difference.
        differed |= DailyRewardType[day] != reward.type || DailyRewardCount[day] != reward.count ||
                    DailyRewardFacebookMultiplier[day] != 1;
        DailyRewardType[day] = reward.type;
        DailyRewardCount[day] = reward.count;
        DailyRewardFacebookMultiplier[day] = 1;
    }
    // The last day's animal is of the table's plot.
    differed |= std::exchange(DailyRewardsAnimalForPlot, DailyRewardsCurIndex) != DailyRewardsCurIndex;
    return differed;
}

void DailyCalendar::ResetDailyRewards() {
    DailyRewardType.fill(None);
    DailyRewardCount.fill(-1);
    DailyRewardFacebookMultiplier.fill(-1);
    DailyRewardsAnimalForPlot = -1;
    DailyRewardsClaimed = 0;
    DailyRewardsLastClaimDate.clear();
    DailyRewardsTimeZone.clear();
}

// A cleared day holds -1 in both arrays and gives 0 x 1 = 0, while a count of 3 with a multiplier
// of 2 gives 6. `day` must be 0 to 13, as the array access does not check it.
int DailyCalendar::GetDailyRewardAmount(int day) const {
    return std::max(DailyRewardCount[day], 0) * std::max(DailyRewardFacebookMultiplier[day], 1);
}

bool DailyCalendar::HasUnclaimedDailyRewardDay() const {
    return DailyRewardsCurIndex != kNoDailyRewardTable && DailyRewardsClaimed < kDailyRewardDays;
}

} // namespace verdantia
