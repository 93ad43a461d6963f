/*
 * Measures one progress value against three targets and tracks which steps are complete, claimed
 * and reported to the games service. The setters fill in targets, names and rewards, which are not
 * saved and must be in place before progress changes. Increment and SetProgress both end in
 * OnProgressChanged, which flags completed steps and reports them. Reset, SaveState and LoadState
 * share the field list in VisitFields.
 */
#include "game/zoo/AchievementGroup.h"

#include "framework/app/GameManagerBase.h"
#include "framework/services/SocialGamingManager.h"
#include "game/zoo/UserFieldStore.h"

#include <fmt/core.h>

namespace verdantia {

void AchievementGroup::SetupValues(std::string_view target1, std::string_view target2, std::string_view target3) {
    steps[0].target = BigNumber(target1);
    steps[1].target = BigNumber(target2);
    steps[2].target = BigNumber(target3);
}

void AchievementGroup::SetupAchievementNames(std::string_view name1, std::string_view name2, std::string_view name3) {
    steps[0].name = name1;
    steps[1].name = name2;
    steps[2].name = name3;
}

void AchievementGroup::SetupRewards(int reward1, int reward2, int reward3) {
    steps[0].reward = reward1;
    steps[1].reward = reward2;
    steps[2].reward = reward3;
}

void AchievementGroup::Increment(uint64_t amount) {
    progress += amount;
    OnProgressChanged();
}

void AchievementGroup::Increment(const BigNumber& amount) {
    progress += amount;
    OnProgressChanged();
}

void AchievementGroup::SetProgress(uint64_t value) {
    progress = value;
    OnProgressChanged();
}

void AchievementGroup::OnProgressChanged() {
    for (int step = 0; step < kAchievementStepCount; ++step) {
        const float percent = GetStepProgress(step);
        const bool collected = steps[step].collected;
        if (percent >= 100 && !collected) newlyUnlocked = true;
        ReportAchievement(step, static_cast<int>(percent));
        // Without `keepProgress` a claim restarts the progress, so the steps after the first
        // unclaimed one have not begun to count. With targets 10, 20 and 30 and a progress of 25,
        // this stops after step 0; with `keepProgress`, steps 0 and 1 are both flagged.
        if (!collected && !keepProgress) return;
    }
}

void AchievementGroup::ReportAchievement(int step, int percent) {
    // Goes on only for a new highest whole percent: 41.2 and 41.9 both arrive as 41, so the second
    // is dropped.
    if (percent <= steps[step].reported) return;
    // Only one store's games service shows partial progress.
    if (GameManagerBase::Instance().GetAndroidPlatform() == AndroidPlatform::Amazon) {
        SocialGamingManager::Instance().SubmitAchievement(steps[step].name, GetStepProgress(step));
    } else if (IsStepCompleted(step)) {
        SocialGamingManager::Instance().UnlockAchievement(steps[step].name);
    }
    steps[step].reported = percent;
}

float AchievementGroup::GetStepProgress(int step) const {
    const BigNumber& target = steps[step].target;
    // Caps the result, and keeps a target of zero out of the divisions below.
    if (progress >= target) return 100;
    if (kind == ProgressKind::Counter) {
        return static_cast<float>(static_cast<double>(progress.ToUint64()) / static_cast<double>(target.ToUint64()) *
                                  100);
    }
    // Multiplies first, because whole-number division would turn progress below the target into 0:
    // 1 of 3 becomes 100 / 3, so 33.
    percentScratch = progress;
    percentScratch *= 100;
    percentScratch /= target;
    return static_cast<float>(percentScratch.ToUint64());
}

bool AchievementGroup::HasRewardWaiting() const {
    for (int step = 0; step < kAchievementStepCount; ++step) {
        if (IsRewardWaiting(step)) return true;
    }
    return false;
}

void AchievementGroup::CollectReward(int step) {
    steps[step].collected = true;
    // What went beyond the target is lost: a progress of 25 against 10 does not carry 15 over.
    if (!keepProgress) progress = 0;
}

void AchievementGroup::Reset() {
    ResetFields([this](FieldVisitor& visit) { VisitFields(visit, 0); });
}

void AchievementGroup::SaveState(int index, bool cloud) {
    SaveFields(cloud, [&](FieldVisitor& visit) { VisitFields(visit, index); });
}

void AchievementGroup::LoadState(int index, bool cloud) {
    LoadFields(cloud, [&](FieldVisitor& visit) { VisitFields(visit, index); });
}

// The index goes only into the keys and must be the same for saving and loading. Steps count from
// 1 there: step 0 of group 2 is `AchievementGroup2_RewardCollected1`.
void AchievementGroup::VisitFields(FieldVisitor& visit, int index) {
    visit(fmt::format("AchievementGroup{}_Progress", index), progress);
    for (int step = 0; step < kAchievementStepCount; ++step) {
        visit(fmt::format("AchievementGroup{}_RewardCollected{}", index, step + 1), steps[step].collected);
        visit(fmt::format("AchievementGroup{}_ReportedProgress{}", index, step + 1), steps[step].reported,
              {.range = {0, 100}});
    }
    visit(fmt::format("AchievementGroup{}_NewlyUnlocked", index), newlyUnlocked);
}

} // namespace verdantia
