#pragma once

#include "framework/ui/MessageWindowLayer.h"
#include "game/rules/BigNumber.h"

namespace verdantia {

/// Tells a returning player what the zoo earned meanwhile, and offers to double it for a video.
class WelcomeBackLayer : public MessageWindowLayer {
public:
    void init() override;
    void update(float dt) override;
    void OnShow() override;
    void MenuCallback(Node* sender) override;

    /// Call before opening the window.
    void SetDeltaTimeAndCash(double seconds, const BigNumber& cash);

private:
    void CreateMenuItems(MenuItems& items) override;
    void HandleVideoAdDidHide() override;
    std::string GetVideoAdWatchLogParam() const override;
    void ShowCash(const BigNumber& cash);
    void SlideInCash();

    double secondsAway = 0;
    BigNumber idleCash;

    Label* timeLabel = nullptr;
    Sprite* cashPlate = nullptr;
    Sprite* cashIcon = nullptr;
    Label* cashLabel = nullptr;
    MyMenuItem* doubleButton = nullptr;
};

} // namespace verdantia
