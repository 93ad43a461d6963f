/*
 * Tracks the open base screen and overlay by two ids, and turns show and hide requests into OnShow
 * and OnHide calls on the layers. AddMenuLayer tags a layer with its id, and GetMenuLayer finds it
 * by that tag. ShowMenu then reads the layer's z order to choose between replacing the base and
 * going through ShowOverlay.
 */
#include "framework/ui/MenuScene.h"

namespace verdantia {

namespace {

constexpr int kBaseZ = 0;
constexpr int kOverlayZ = 1;

} // namespace

void MenuScene::OnSceneRun(ScreenId menuId) {
    ShowMenu(menuId == ScreenId::None ? startMenuId : menuId);
    CommonScene::OnSceneRun();
}

void MenuScene::OnHide() {
    // Both layers are looked up by the stored ids, so they hide before the ids are cleared.
    if (MenuLayer* base = GetMenuLayer(baseMenuId)) base->OnHide();
    if (MenuLayer* overlay = GetVisibleOverlayMenu()) overlay->OnHide();
    baseMenuId = ScreenId::None;
    overlayMenuId = ScreenId::None;
    CommonScene::OnHide();
}

void MenuScene::OnFullscreenStateChanged(bool /*fullscreen*/) {
    ForEachLayer<MenuLayer>(TellScreenSize);
    if (backgroundLayer) TellScreenSize(*backgroundLayer);
}

void MenuScene::OnCloseQLMAd() {
    if (MenuLayer* base = GetMenuLayer(baseMenuId)) base->OnCloseQLMAd();
}

void MenuScene::AddMenuLayer(const Ref<MenuLayer>& layer, ScreenId id, bool isOverlay) {
    layer->setVisible(false);
    layer->setTag(id);
    addChild(layer, isOverlay ? kOverlayZ : kBaseZ);
}

void MenuScene::ShowMenu(ScreenId id) {
    MenuLayer* screen = GetMenuLayer(id);
    if (!screen) return;
    if (screen->zOrder() >= kOverlayZ) {
        ShowOverlay(*screen, id);
        return;
    }
    // An open overlay stays open here, and asking for the current base hides and shows it again.
    if (MenuLayer* base = GetMenuLayer(baseMenuId)) base->OnHide();
    baseMenuId = id;
    screen->OnShow();
}

void MenuScene::ShowOverlay(MenuLayer& overlay, ScreenId id) {
    const ScreenId oldId = overlayMenuId;
    MenuLayer* old = GetMenuLayer(oldId);
    MenuLayer* base = GetMenuLayer(baseMenuId);
    // When one overlay replaces another, the base hears OnOverlayMenuHideAndShowOther with the old
    // id and gets no OnOverlayMenuShow.
    if (old) {
        old->OnHide();
        old->OnOverlayMenuHideAndShowOther(oldId);
        if (base) base->OnOverlayMenuHideAndShowOther(oldId);
    }
    overlayMenuId = id;
    overlay.OnShow();
    if (base && !old) base->OnOverlayMenuShow(id);
}

void MenuScene::HideOverlayMenu(bool silent) {
    const ScreenId oldId = overlayMenuId;
    MenuLayer* overlay = GetMenuLayer(oldId);
    if (!overlay) return;

    overlay->OnHide();
    // Cleared before the base is told, so IsOverlayMenuVisible() is already false inside
    // OnOverlayMenuHide.
    overlayMenuId = ScreenId::None;
    if (MenuLayer* base = GetMenuLayer(baseMenuId); base && !silent) base->OnOverlayMenuHide(oldId);
}

bool MenuScene::IsOverlayMenuVisible(ScreenId id) const {
    return id == ScreenId::None ? overlayMenuId != ScreenId::None : overlayMenuId == id;
}

} // namespace verdantia
