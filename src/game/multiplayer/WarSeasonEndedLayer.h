/// The player's finishing position in the season that has ended, and its rewards. It closes only once they are taken.
#pragma once

#include "framework/ui/MessageWindowLayer.h"
#include "game/rules/Ids.h"

namespace verdantia {

class WarSeasonEndedLayer : public MessageWindowLayer {
public:
    void init() override;
    void update(float dt) override;
    void OnShow() override;
    void OnHide() override;
    void MenuCallback(Node* sender) override;

protected:
    void CreateMenuItems(MenuItems& items) override;

private:
    struct Prize {
        WarReward type = WarReward::None;
        int count = 0;
        Vec2 position;
    };

    const Sprite* CreateBanner(int position);
    void CreateAward(WarReward award, Vec2 position);
    void CreatePrizes(int group, Vec2 centre);
    void CollectReward();
    void Grant(const Prize& prize);

    MyMenuItem* collectButton = nullptr;
    std::vector<Prize> prizes;
    std::vector<Sprite*> shines;
};

} // namespace verdantia
