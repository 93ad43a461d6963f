#pragma once

#include "game/rules/Ids.h"

#include <array>
#include <string>

namespace verdantia {

class FieldVisitor;

/// The 14-day reward calendar. Each cycle uses the next of nine tables and ends with that plot's daily-reward animal.
class DailyCalendar {
public:
    static constexpr int kDailyRewardDays = 14;
    static constexpr int kNoDailyRewardTable = -1;

    DailyCalendar() { ResetDailyRewards(); }

    void VisitFields(FieldVisitor& visit);

    /// Starts the next cycle.
    void SetupDailyRewards();
    /// Gives the days of a running cycle the rewards of its table, and its last day the table's animal, as play never
    /// changes them. True when any differed.
    bool RestoreDailyRewardDays();
    void ResetDailyRewards();

    // Days count from 0.
    DailyReward GetDailyRewardType(int day) const { return DailyRewardType[day]; }
    int GetDailyRewardCount(int day) const { return DailyRewardCount[day]; }
    int GetDailyRewardFacebookMultiplier(int day) const { return DailyRewardFacebookMultiplier[day]; }
    /// The day's count with its multiplier applied.
    int GetDailyRewardAmount(int day) const;
    /// A cycle runs and not all of its days are claimed.
    bool HasUnclaimedDailyRewardDay() const;

    int DailyRewardsCurIndex = kNoDailyRewardTable;
    int DailyRewardsClaimed = 0;
    int DailyRewardsAnimalForPlot = -1;
    std::array<DailyReward, kDailyRewardDays> DailyRewardType{};
    std::array<int, kDailyRewardDays> DailyRewardCount{};
    std::array<int, kDailyRewardDays> DailyRewardFacebookMultiplier{};

    // Date texts of the score server, empty for never.
    std::string DailyRewardsLastClaimDate;
    std::string DailyRewardsWindowCloseDate;
    std::string DailyRewardsTimeZone;
};

} // namespace verdantia
