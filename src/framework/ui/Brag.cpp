/*
 * Pays out a reward for sharing through the overlay host, then shows the rising amount and plays a
 * sound. The count is read once, so the sum paid and the sum shown agree.
 */
#include "framework/ui/Brag.h"

#include "framework/app/GameAudio.h"
#include "framework/ui/OverlayHost.h"

#include <fmt/core.h>

namespace verdantia {

void CollectBragReward(BragReward reward, Node* parent, Vec2 position) {
    OverlayHost& host = OverlayHost::Instance();
    const int count = host.GetBragRewardCount(reward);
    const bool gems = reward == BragReward::Gems;
    if (gems) {
        host.AddGems(count);
    } else {
        host.AddMythicalCoins(count);
    }
    host.SpawnItemCollect(parent, position, fmt::format("+{}", count),
                          gems ? "icon_gem.png" : "icon_mythical_coin.png");
    PlaySound("collect_gem");
}

} // namespace verdantia
