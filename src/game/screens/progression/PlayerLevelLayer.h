/// Shows the player's level with the way to the next milestone, and hands out the gifts of those reached.
#pragma once

#include "framework/ui/MessageWindowLayer.h"
#include "game/actors/GiftWobble.h"

namespace verdantia {

class PlayerLevelLayer : public MessageWindowLayer {
public:
    void init() override;
    void update(float dt) override;
    void OnShow() override;
    void OnHide() override;
    void MenuCallback(Node* sender) override;

private:
    ScreenId GetOverlayLayerId() const override { return ScreenId::PlayerLevel; }

    void CreateMilestoneProgress();
    void UpdateMilestoneProgress();
    void ShowMilestoneProgress(bool show);
    void ShowGift(bool show);
    void OpenGift();
    /// Pays a random gift.
    void OnCollectReward();

    Sprite* levelPlate = nullptr;
    Sprite* line = nullptr;
    Sprite* lineEnd = nullptr;
    ProgressFlag flag;
    Sprite* smallGift = nullptr;

    NodeGroup giftParts;
    /// Null while no gift is offered.
    Sprite* giftBox = nullptr;
    GiftWobble wobble;
    /// Seconds from an opened gift until the next one or the progress shows.
    float nextStepTime = 0;
};

} // namespace verdantia
