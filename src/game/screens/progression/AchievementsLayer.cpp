/*
 * Fills a vertical list with one row per achievement, and pays out when a row's claim panel is
 * touched. The rows are made anew at each showing, so they start from the present state of the
 * achievements.
 */
#include "game/screens/progression/AchievementsLayer.h"

#include "game/app/GameManager.h"
#include "game/screens/progression/AchievementItem.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

namespace verdantia {

void AchievementsLayer::init() {
    SharedMenuLayer::init();
    SetTitle("UNLOCK ACHIEVEMENTS AND EARN GEMS");
    rows = CreateContentContainer(0);
    rows->orientation = ListOrientation::Vertical;
}

void AchievementsLayer::OnShow() {
    SharedMenuLayer::OnShow();
    rows->RemoveAllItems();
    for (int index = 0; index < kAchievementCount; ++index) {
        rows->AddItem(make<AchievementItem>(static_cast<Achievement>(index)));
    }
    rows->ResetLayerNodePosition();
    rows->Show();
}

void AchievementsLayer::HandleTouch(ButtonTag tag, ScrollableContentItem* row) {
    SharedMenuLayer::HandleTouch(tag, row);
    auto* item = dynamic_cast<AchievementItem*>(row);
    // The cast gives null for another kind of row, and OnCollectReward makes no check of its own.
    if (tag != ButtonTag::ClaimAchievement || !item || !item->CanCollectReward()) return;

    // Read before OnCollectReward, which moves the row on to its next step.
    const int gems = item->GetReward();
    GetMainLayer()->AddGems(gems, true);
    GetMainLayer()->SpawnItemCollect(this, item->toWorld(Units(670, 0)), fmt::format("+{}", gems), "icon_gem.png");
    item->OnCollectReward();
    PlaySound("collect_gem");
}

} // namespace verdantia
