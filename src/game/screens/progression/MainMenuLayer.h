/// The upgrades menu: the next cash and token upgrades, and the way to the other shops and the settings.
#pragma once

#include "framework/ui/SharedMenuLayer.h"

namespace verdantia {

class MainMenuLayer : public SharedMenuLayer {
public:
    void init() override;
    void update(float dt) override;
    void OnShow() override;
    void MenuCallback(Node* sender) override;
    void HandleTouch(ButtonTag kind, ScrollableContentItem* row) override;
    void OnBuyPurchasable(Purchasable* item) override;

    /// Builds the cards; without `force`, only when there are none.
    void UpdateContentContainer(bool force);

private:
    void PointAtFirstUpgrade();
    void FocusWaitingAchievements();
    static void Buy(Purchasable* item);

    MenuContentContainer* cards = nullptr;
    Sprite* cog = nullptr;
    Sprite* cogIcon = nullptr;
};

} // namespace verdantia
