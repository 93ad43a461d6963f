/// The base of every screen shown over the zoo: closing, buttons, the locked veil, the gem counter, videos and
/// bragging.
#pragma once

#include "framework/ui/MenuLayer.h"
#include "framework/ui/MyMenuItem.h"
#include "framework/ui/OverlayHost.h"

namespace verdantia {

class OverlayLayer : public MenuLayer {
public:
    void init() override;
    void update(float dt) override;
    void OnShow() override;
    void OnHide() override;
    void MenuCallback(Node* sender) override;
    bool OnTouchBegan(const Touch& touch) override;
    void OnVideoAdVideoCompleted(bool skipped) override;
    void OnVideoAdDidHide() override;
    void OnSocialShareDone(ShareResult result) override;

    /// A button was pressed.
    virtual void MenuOnSelectedCallback(Node* sender);

    using MenuLayer::OnBack;
    /// Closes the overlay. `fromCloseButton` says that the closing touch is still on its way to the screen below.
    virtual void OnBack(bool fromCloseButton);
    virtual void OnCloseTouch();
    virtual void OnLockedScreenTouch() { OnBack(false); }
    /// Slides the close button in from the nearer of the top and bottom edges.
    void ShowCloseButton();

    /// Covers the screen with a message; only the close button stays usable.
    virtual void ShowLockedScreen(std::string_view message);
    virtual void HideLockedScreen();
    bool IsLockedScreenVisible() const { return lockedLabel && lockedLabel->isVisible(); }

    void ShowGemsInfo(bool show);
    void UpdateGemsInfo();
    void ShowGemsInfoLink(bool show) { SetNodesVisible({gemsAddLink}, show); }
    bool IsGemsInfoLinkVisible() const { return gemsAddLink && gemsAddLink->isVisible(); }
    Vec2 GetGemsInfoLabelPosition() const { return gemsBox ? gemsBox->position() : Vec2{}; }

    /// Starts a rewarded video if one is ready; `HandleVideoAdDidHide` follows unless it is skipped.
    void ShowVideoAd();

    void ShowBragMenuItem(ShareReason reason, BragReward reward);
    void HideBragMenuItem();
    void UpdateBragMenuItem();
    /// Captures the screen at the next step and shares the picture.
    void Brag();
    /// Hands the saved screenshot to the share sheet.
    void Share();

    void CreatePawboxChance(int percent);
    void CreatePawboxChance(std::string_view text, float labelScale);
    void ReleasePawboxChance() { removeAndForget(pawboxChanceBadge); }

protected:
    /// Makes the screen's buttons, once, during the base's `init`.
    virtual void CreateMenuItems(MenuItems& /*items*/) {}
    /// Makes a standard button that reports to `MenuCallback`.
    MyMenuItem* AddButton(MenuItems& items, ButtonTag tag, std::string_view caption, Vec2 position,
                          const ButtonOptions& options = {});
    void CreateBragMenuItem(MenuItems& items, Vec2 position);

    /// The close button was tapped and the overlay is about to close.
    virtual void OnClose() {}
    /// A video was watched to the end. Overrides call this and pay their own reward.
    virtual void HandleVideoAdDidHide();
    virtual std::string GetVideoAdWatchLogParam() const { return {}; }
    /// The screen to come back to from the free-gems and game-link screens.
    virtual ScreenId GetOverlayLayerId() const { return ScreenId::None; }
    virtual Node* GetMenuParent() { return this; }
    virtual Vec2 GetBragRewardPosition() const;

    /// Every screen hears every share's result; this tells whether the share is this screen's own.
    bool IsWaitingForShare() const { return waitingForShare; }
    /// Lets a pressed picture grow back; for a per-frame step.
    void ScaleBackSprite(Node* sprite, float maxScale) const;

    ButtonMenu* itemsMenu = nullptr;
    Sprite* dimSprite = nullptr;
    Sprite* closeButton = nullptr;
    Node* pawboxChanceBadge = nullptr;

    MyMenuItem* bragButton = nullptr;
    bool screenCapturePending = false;
    ShareReason shareReason = ShareReason::Invitation;
    BragReward bragRewardType = BragReward::None;

    /// Sent to the social network at the next step, if the player is logged in.
    std::string pendingAppEvent;

private:
    void EnableButtons(bool enabled);
    void CreateGemsInfo();
    void SetBragVisible(bool visible);
    void PlaceBragIcons();
    void CaptureScreen();
    void OnScreenCaptured(bool succeeded, const std::string& path);

    bool waitingForVideoAd = false;
    bool videoAdSkipped = false;
    bool waitingForShare = false;

    Sprite* bragIcon = nullptr;
    Sprite* bragRewardIcon = nullptr;
    Sprite* shareLogo = nullptr;

    NodeGroup lockedVeil{this};
    Label* lockedLabel = nullptr;

    NodeGroup gemsInfo{this};
    Sprite* gemsBox = nullptr;
    Sprite* gemsAddLink = nullptr;
    Label* gemsLabel = nullptr;
    std::optional<int> shownGems;
};

} // namespace verdantia
