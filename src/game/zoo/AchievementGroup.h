#pragma once

#include "game/rules/AchievementCatalog.h"
#include "game/rules/BigNumber.h"

#include <string>

namespace verdantia {

class FieldVisitor;

/// One achievement of three steps (0 to 2), each paying gems and mirrored on the platform's games service.
class AchievementGroup {
public:
    AchievementGroup(ProgressKind kind, bool keepProgress) : kind(kind), keepProgress(keepProgress) {}

    void SetupValues(std::string_view target1, std::string_view target2, std::string_view target3);
    void SetupAchievementNames(std::string_view name1, std::string_view name2, std::string_view name3);
    void SetupRewards(int reward1, int reward2, int reward3);

    void Increment(uint64_t amount);
    void Increment(const BigNumber& amount);
    void SetProgress(uint64_t value);
    /// Flags the steps that are newly complete and tells the games service.
    void OnProgressChanged();
    void ReportAchievement(int step, int percent);

    const BigNumber& GetProgress() const { return progress; }
    const BigNumber& GetTarget(int step) const { return steps[step].target; }
    /// In gems.
    int GetReward(int step) const { return steps[step].reward; }
    /// 0 to 100; whole percents only for big-number progress.
    float GetStepProgress(int step) const;
    /// Collecting may restart the progress, so a collected step can read as incomplete again.
    bool IsStepCompleted(int step) const { return GetStepProgress(step) >= 100; }
    bool IsRewardCollected(int step) const { return steps[step].collected; }
    bool IsRewardWaiting(int step) const { return !IsRewardCollected(step) && IsStepCompleted(step); }
    bool HasRewardWaiting() const;
    /// Marks the step as claimed. The caller pays the gems and clears `newlyUnlocked`.
    void CollectReward(int step);

    void Reset();
    void SaveState(int index, bool cloud);
    void LoadState(int index, bool cloud);

    /// A step was completed since the last claim.
    bool newlyUnlocked = false;

private:
    struct Step {
        int reward = 0;
        BigNumber target;
        std::string name;
        bool collected = false;
        /// The highest whole percent recorded for the games service.
        int reported = 0;
    };

    void VisitFields(FieldVisitor& visit, int index);

    ProgressKind kind;
    bool keepProgress;
    std::array<Step, kAchievementStepCount> steps{{{.reward = 1}, {.reward = 2}, {.reward = 3}}};
    BigNumber progress;
    mutable BigNumber percentScratch;
};

} // namespace verdantia
