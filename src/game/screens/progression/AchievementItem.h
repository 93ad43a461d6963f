/// The row of one achievement: its stars, the goal of its present step, and the progress or the reward to claim.
#pragma once

#include "framework/ui/MenuContentItem.h"
#include "game/rules/AchievementCatalog.h"

namespace verdantia {

class AchievementGroup;

class AchievementItem : public MenuContentItem {
public:
    explicit AchievementItem(Achievement achievement);

    void init() override;
    float GetItemSize() const override { return background->contentSize().height; }

    bool CanCollectReward() const;
    /// The gems for the present step.
    int GetReward() const;
    /// Marks the step as claimed and moves on to the next. The caller pays the gems.
    void OnCollectReward();

private:
    bool IsDone() const { return step == kAchievementStepCount; }
    /// Finds the present step and shows it.
    void ShowStep();
    void UpdateDescription();
    void CreateDoneIcon();
    void CreateClaimInfo();
    void CreateProgressInfo();

    Achievement achievement = Achievement::Plots;
    AchievementGroup& group;
    /// The first that is not claimed.
    int step = 0;

    Sprite* background = nullptr;
    Label* description = nullptr;
    std::array<Sprite*, kAchievementStepCount> stars{};
    /// The panel at the right end, which is also the claim button, and what stands on it.
    Sprite* statePanel = nullptr;
    NodeGroup stateParts{this};
    Sprite* doneIcon = nullptr;
};

} // namespace verdantia
