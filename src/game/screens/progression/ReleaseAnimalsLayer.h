/// Offers the release of all animals for wildlife tokens: free once a day, or sooner for a video.
#pragma once

#include "framework/ui/MessageWindowLayer.h"
#include "game/zoo/ShownValue.h"

namespace verdantia {

class ReleaseAnimalsLayer : public MessageWindowLayer {
public:
    void init() override;
    void update(float dt) override;
    void OnShow() override;
    void MenuCallback(Node* sender) override;

    /// Closes the window and starts the release.
    void OnReleaseAnimals();

private:
    void CreateMenuItems(MenuItems& items) override;
    void HandleVideoAdDidHide() override;
    ScreenId GetOverlayLayerId() const override { return ScreenId::ReleaseAnimals; }
    std::string GetVideoAdWatchLogParam() const override { return "release_animals"; }

    void AddLockedNotice();
    void AddTokensAndCountdown();
    void ShowReadyLayout();
    void UpdateVideoButton();
    void UpdateCountdown();
    void HideCountdown() { SetNodesVisible({countdownBar, countdownCaption, countdownValue}, false); }

    MyMenuItem* readyButton = nullptr;
    /// While disabled, its caption says what stands in the way.
    MyMenuItem* videoButton = nullptr;
    bool ready = false;

    Sprite* picture = nullptr;
    Sprite* pointer = nullptr;
    // Not in the locked layout.
    Label* tokensLabel = nullptr;
    Sprite* countdownBar = nullptr;
    Label* countdownCaption = nullptr;
    Label* countdownValue = nullptr;
    ShownValue<int> shownSeconds;
};

} // namespace verdantia
