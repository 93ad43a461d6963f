/// The scene that holds every screen and shows one base screen with at most one overlay above it.
#pragma once

#include "framework/ui/CommonScene.h"
#include "framework/ui/MenuLayer.h"

namespace verdantia {

class MenuScene : public CommonScene {
public:
    using CommonScene::OnSceneRun;
    /// `ScreenId::None` stands for the start screen.
    virtual void OnSceneRun(ScreenId menuId);
    void OnHide() override;
    void OnFullscreenStateChanged(bool fullscreen) override;
    virtual void OnCloseQLMAd();

    void AddMenuLayer(const Ref<MenuLayer>& layer, ScreenId id, bool isOverlay);
    /// Null when no screen of that class is registered under `id`.
    template <typename Screen = MenuLayer>
    Screen* GetMenuLayer(ScreenId id) const {
        return id == ScreenId::None ? nullptr : dynamic_cast<Screen*>(childByTag(id));
    }

    /// Shows a screen in place of the one of its kind. An id that is not registered does nothing.
    virtual void ShowMenu(ScreenId id);
    /// With `silent` the base screen is not told.
    virtual void HideOverlayMenu(bool silent);

    /// Without an id, whether any overlay is open.
    bool IsOverlayMenuVisible(ScreenId id = ScreenId::None) const;
    MenuLayer* GetVisibleOverlayMenu() const { return GetMenuLayer(overlayMenuId); }
    ScreenId GetOverlayMenuId() const { return overlayMenuId; }

private:
    void ShowOverlay(MenuLayer& overlay, ScreenId id);

    ScreenId baseMenuId = ScreenId::None;
    ScreenId overlayMenuId = ScreenId::None;
};

} // namespace verdantia
