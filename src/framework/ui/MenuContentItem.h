/// A row of a tabbed window's list, with the parts most rows share: an action button, a brag button and a glow.
#pragma once

#include "framework/app/ShareResult.h"
#include "framework/ui/Brag.h"
#include "framework/ui/ScrollableContentItem.h"

namespace verdantia {

class Purchasable;

class MenuContentItem : public ScrollableContentItem {
public:
    void init() override;
    void update(float dt) override;
    void OnMenuItemStateChanged(MyMenuItem* button) override;

    /// Makes the action button from the picture set `images`; `iconFile` may be empty.
    void CreateMenuItem(Vec2 position, std::string_view iconFile, std::string_view caption, ButtonTag tag,
                        std::string_view images);
    MyMenuItem* GetMenuItem() const { return actionButton; }
    void ShowMenuItem() { MenuItemSetVisible(true); }
    void HideMenuItem() { MenuItemSetVisible(false); }
    void MenuItemSetVisible(bool visible) { SetNodesVisible({actionButton, icon}, visible); }
    void MenuItemSetEnabled(bool enabled);
    void MenuItemSetText(std::string_view caption, float scale);
    void MenuItemSetTextScale(float scale);
    virtual void UpdateMenuItemIcon();
    virtual bool CanShowMenuItem() const { return true; }

    /// Makes the brag button, in place of an earlier one.
    void CreateBragMenuItem(Vec2 position, bool withRewardIcon, bool compact);
    MyMenuItem* GetBragMenuItem() const { return bragButton; }
    void UpdateBragMenuItem();
    /// With a time-out the action button takes its place again after a while.
    void ShowBragMenuItem(bool withTimeOut);
    virtual void HideBragMenuItem() { bragParts.SetVisible(false); }
    virtual ShareReason GetBragReason() const { return ShareReason::None; }
    virtual BragReward GetBragRewardType() const { return BragReward::Gems; }
    virtual void OnBragStart() { PrepareForScreenCaptureAndShare(); }
    virtual void OnBragEnd(bool shared);
    virtual void PrepareForScreenCaptureAndShare() { HideBragMenuItem(); }
    /// Pays for a share that the row made by itself. The window pays for those it makes, and does not call this.
    virtual void OnSocialShareDone(ShareResult result);

    /// Shows the spinning glow for `duration` seconds. It keeps the position and z order of the first call.
    void CreateFXSprite(Vec2 position, float scale, int z, float duration);

    /// What the row offers for sale, if anything.
    Purchasable* purchasable = nullptr;

protected:
    MyMenuItem* actionButton = nullptr;
    Sprite* icon = nullptr;
    MyMenuItem* bragButton = nullptr;
    Sprite* glow = nullptr;

private:
    void PlaceBragIcons();
    void UpdateGlow(float dt);

    NodeGroup bragParts{this};
    Sprite* bragIcon = nullptr;
    Sprite* rewardIcon = nullptr;
    float bragTimeOut = 0;
    bool compactBragButton = false;
    float glowTime = 0;
};

} // namespace verdantia
