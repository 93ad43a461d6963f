/*
 * Shows a splash picture and then starts the game from the update loop. The first update does
 * nothing but count; the next initialises the game manager and runs the menu scene. Leaving the
 * scene drops the layer and stops the updates before the manager is told that loading is done.
 */
#include "framework/ui/LoadingScene.h"

#include "engine/Engine.h"
#include "framework/app/GameManagerBase.h"

#include <cmath>

namespace verdantia {

namespace {

/// The point of the splash that is set on the same point of the window.
std::optional<Vec2> AnchorFor(EAlign align) {
    switch (align) {
    case EAlign::Default:
    case EAlign::Centre: return anchor::kCentre;
    case EAlign::Left: return anchor::kLeft;
    case EAlign::Right: return anchor::kRight;
    case EAlign::Top: return anchor::kTop;
    case EAlign::Bottom: return anchor::kBottom;
    }
    // Reached for a value outside the cases above; PlaceSplash then leaves the picture as it was.
    return std::nullopt;
}

} // namespace

void LoadingLayer::init() {
    CommonLayer::init();
    // The first file that exists is used. With neither, splashSprite stays null and the placing
    // methods do nothing.
    for (const std::string_view file : {"loading.pvr", "loading.png"}) {
        if (!Engine::get().assetExists(file)) continue;
        splashSprite = AddPicture(file, {}, {.z = 0});
        PlaceSplash();
        return;
    }
}

void LoadingLayer::SetAlign(EAlign newAlign) {
    if (newAlign == align) return;
    align = newAlign;
    PlaceSplash();
}

void LoadingLayer::PlaceSplash() {
    const std::optional<Vec2> point = AnchorFor(align);
    if (!splashSprite || !point) return;
    const Size window = WindowSize();
    splashSprite->setAnchor(*point);
    // One fraction serves both picture and window, so Right puts the picture's right edge on the
    // window's. Truncating keeps whole coordinates: half of a height of 601 gives 300.
    splashSprite->setPosition({std::trunc(window.width * point->x), std::trunc(window.height * point->y)});
}

void LoadingLayer::SetAnchorPoint(Vec2 point) {
    if (splashSprite) splashSprite->setAnchor(point);
}

void LoadingScene::init() {
    CommonScene::init();
    scheduleUpdate();
    loadingLayer = addChild(make<LoadingLayer>(), 0);
    loadingLayer->SetAlign(EAlign::Centre);
}

void LoadingScene::update(float /*dt*/) {
    // The first frame is left to draw the splash, which then stays up while the game loads.
    if (updateCount >= 1) {
        GameManagerBase::Instance().Init();
        GameManagerBase::Instance().RunSceneWithId(SceneId::Menu, ScreenId::None);
    }
    ++updateCount;
}

void LoadingScene::onExit() {
    CommonScene::onExit();
    removeAllChildren();
    // The layer may be gone with the children, so later calls to SetAlign must find null.
    loadingLayer = nullptr;
    unscheduleUpdate();
    GameManagerBase::Instance().OnLoadingSceneDone();
}

void LoadingScene::SetAlign(EAlign align) {
    if (loadingLayer) loadingLayer->SetAlign(align);
}

void LoadingScene::SetAnchorPoint(Vec2 point) {
    if (loadingLayer) loadingLayer->SetAnchorPoint(point);
}

} // namespace verdantia
