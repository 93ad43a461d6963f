/// The base of the pop-up windows. Its builders add to the window that slides in; `Into(this)` adds to the screen.
#pragma once

#include "framework/ui/OverlayLayer.h"

namespace verdantia {

class MessageWindowLayer : public OverlayLayer {
public:
    /// Where a pop-up's buttons stand, from the centre.
    static constexpr float kButtonY = -402;

    void init() override;
    void update(float dt) override;
    void OnShow() override;
    void OnHide() override;
    void MenuCallback(Node* sender) override;
    using OverlayLayer::HandleTouchForChildren;
    bool HandleTouchForChildren(const Touch& touch) override;

    void SetTitle(std::string_view text, float scale = 0.8f);
    void SetSubtitle(std::string_view text) { subtitleLabel->setText(text); }
    void EnableSubtitle(bool show);

    void AddChildToMessageWindow(const Ref<Node>& node, int z) { messageWindow->addChild(node, z); }
    /// Shows the icon of one of the maker's other games until the window hides.
    void ShowGameLink();
    /// Shows how far the player is from the plot that unlocks a feature, until the window hides.
    void CreateFeatureUnlockProgress(int plotNumber, float y);

protected:
    Node* GetMenuParent() override { return messageWindow; }
    void CreateIWantThisMenuItem(MenuItems& items);
    virtual void OnIWantThis() {}

    // A line with a flag that marks how far the player has come; both stay until the window hides.
    struct ProgressFlag {
        Sprite* pole = nullptr;
        Sprite* cloth = nullptr;
    };
    Sprite* AddProgressLine(Vec2 position);
    ProgressFlag AddProgressFlag(Vec2 foot);
    /// `progress` is from 0 to 1.
    static Vec2 PointOnProgressLine(const Sprite* line, float progress);

    Node* messageWindow = nullptr;
    Sprite* windowSprite = nullptr;
    Label* titleLabel = nullptr;
    Label* subtitleLabel = nullptr;
    /// Set before the base's `OnShow`, it pops in beside the window and wiggles; hiding removes it.
    Sprite* badgePicture = nullptr;
    MyMenuItem* iWantThisButton = nullptr;

private:
    Sprite* gameLinkIcon = nullptr;
    PromotedGame gameLinkId = PromotedGame::Orchard;
};

} // namespace verdantia
