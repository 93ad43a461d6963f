#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"

#include <algorithm>

namespace verdantia {

namespace {

bool Exists(Achievement group) {
    return static_cast<int>(group) >= 0 && static_cast<int>(group) < kAchievementCount;
}

} // namespace

void MainLayer::SetupAchievements() {
    AchievementGroups.clear();
    for (int index = 0; index < kAchievementCount; ++index) {
        const AchievementDefinition& definition = GetAchievementDefinition(static_cast<Achievement>(index));
        AchievementGroup& group = AchievementGroups.emplace_back(definition.kind, definition.keepProgress);
        group.SetupValues(definition.targets[0], definition.targets[1], definition.targets[2]);
        group.SetupAchievementNames(definition.names[0], definition.names[1], definition.names[2]);
    }
}

void MainLayer::IncrementAchievement(Achievement group, uint64_t amount) {
    if (!Exists(group)) return;
    GetAchievementGroup(group).Increment(amount);
    OnAchievementChanged();
}

void MainLayer::IncrementAchievement(Achievement group, const BigNumber& amount) {
    if (!Exists(group)) return;
    GetAchievementGroup(group).Increment(amount);
    OnAchievementChanged();
}

void MainLayer::OnAchievementChanged() {
    AchievementRewardReady = std::ranges::any_of(AchievementGroups, &AchievementGroup::newlyUnlocked);
}

int MainLayer::CountAchievementsWithReward() const {
    return static_cast<int>(std::ranges::count_if(AchievementGroups, &AchievementGroup::HasRewardWaiting));
}

void MainLayer::UpdateAnimalsPerPlotAchievement() {
    AchievementGroup& group = GetAchievementGroup(Achievement::AnimalsPerPlot);
    for (int step = 0; step < kAchievementStepCount; ++step) {
        // Claiming a step restarts the progress, so its completion no longer tells which step is next.
        if (group.IsRewardCollected(step)) continue;
        // A step that is done waits for its claim: a release empties the plots but takes no reward back.
        if (group.IsStepCompleted(step)) return;
        // A crowded plot does not make up for an empty one.
        const uint64_t target = group.GetTarget(step).ToUint64();
        uint64_t animals = 0;
        for (const auto& plot : AnimalPlots) animals += std::min<uint64_t>(plot->NumberOfAnimals, target);
        group.SetProgress(animals / kPlotCount);
        OnAchievementChanged();
        return;
    }
}

} // namespace verdantia
