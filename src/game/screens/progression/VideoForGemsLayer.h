/// Pays gems for a video, as long as the zoo has tickets for it.
#pragma once

#include "framework/ui/MessageWindowLayer.h"

namespace verdantia {

class VideoForGemsLayer : public MessageWindowLayer {
public:
    void init() override;
    void update(float dt) override;
    void OnShow() override;
    void MenuCallback(Node* sender) override;

private:
    void CreateMenuItems(MenuItems& items) override;
    void HandleVideoAdDidHide() override;
    std::string GetVideoAdWatchLogParam() const override { return "gems"; }

    /// Shows the offer, or why there is none.
    void UpdateOffer();

    MyMenuItem* playButton = nullptr;
    Label* offerLabel = nullptr;
    Sprite* gemIcon = nullptr;
    Label* amountLabel = nullptr;
    Label* messageLabel = nullptr;
};

} // namespace verdantia
