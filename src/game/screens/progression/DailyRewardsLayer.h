#pragma once

#include "framework/ui/SharedMenuLayer.h"
#include "game/rules/DailyCalendar.h"

namespace verdantia {

/// The calendar of the running cycle's 14 rewards, from which the player claims one a day.
class DailyRewardsLayer : public SharedMenuLayer {
public:
    void init() override;
    void update(float dt) override;
    void OnShow() override;
    void OnHide() override;
    void MenuCallback(Node* sender) override;

protected:
    void CreateMenuItems(MenuItems& items) override;

private:
    static constexpr int kNoDay = -1;

    struct Slot {
        Sprite* place = nullptr;
        Sprite* doneOverlay = nullptr;
        /// The animal's day has none.
        Label* countLabel = nullptr;
        Label* dayLabel = nullptr;
    };

    void CreateSlot(int day, Vec2 position);
    void CreateReward(int day, Vec2 position);
    /// Returns the tick.
    Sprite* MarkClaimed(int day);
    void ShowNextCycleLabel(float offsetY);

    void OnDailyRewardSelected(int day);
    void UpdateClaimButton();
    void OnDailyRewardClaim();
    void PresentReward(int day);
    void FinishCycle();

    std::array<Slot, DailyCalendar::kDailyRewardDays> slots;
    int selectedDay = kNoDay;
    MyMenuItem* claimButton = nullptr;
    Sprite* glow = nullptr;
};

} // namespace verdantia
