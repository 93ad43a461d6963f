/*
 * Shows one promoted game at a time as a picture with a close button and a store badge on its
 * corners. init picks the games offered in the current store, leaves out the running game and
 * loads the rotation with the rest. OnShow takes the next game, swaps the picture and starts a
 * short touch block that update counts down. OnTouchBegan then closes the screen or opens the
 * store page, and swallows touches for as long as the screen is visible.
 */
#include "framework/ui/QLMAdLayer.h"

#include "engine/Engine.h"
#include "framework/app/AppConfig.h"
#include "framework/app/GameManagerBase.h"

#include <fmt/core.h>

#include <cmath>

namespace verdantia {

namespace {

/// So that a tap meant for the screen below neither closes the advertisement nor opens a store.
constexpr float kTouchBlockSeconds = 1;
// How far the picture moves away from the banner's edge.
constexpr float kBannerClearance = 60;

struct StoreOffer {
    std::string_view badge;
    std::vector<int> games;
};

// A store outside the listed ones offers no games; the rotation is then empty and OnShow hides the
// badge.
StoreOffer OfferOf(AndroidPlatform store) {
    switch (store) {
    case AndroidPlatform::Default: return {"googleplay.png", {6, 7, 8, 9, 10, 11, 12, 13, 14, 16}};
    case AndroidPlatform::Amazon: return {"amazonappstore.png", {6, 7, 8, 9, 10, 11, 12, 13, 16}};
    case AndroidPlatform::Samsung: return {"samsungapps.png", {6, 7, 8, 9, 10, 11, 12, 13}};
    case AndroidPlatform::Opera: return {"operamobilestore.png", {6, 7, 8, 9}};
    default: return {"qlmad_playnow.png", {}};
    }
}

// With a bottom banner in a window 1920 high the centre lies at 960 + 60 = 1020; a top banner
// gives 900, and no banner 960.
Vec2 PicturePosition() {
    const AppConfig& config = AppConfig::Instance();
    const float lift = config.getBannerAdOnBottom() ? kBannerClearance : -kBannerClearance;
    const Size window = WindowSize();
    return {std::trunc(window.width) / 2, std::trunc(window.height) / 2 + (config.getEnableBannerAds() ? lift : 0)};
}

} // namespace

void QLMAdLayer::init() {
    GameLayer::init();
    setContentSize(WindowSize());

    StoreOffer offer = OfferOf(GameManagerBase::Instance().GetAndroidPlatform());
    AddVeil(kBlack, 178, 0);
    picture = addChild(make<Sprite>(), 1);
    picture->setScale(0.8f);
    picture->setPosition(PicturePosition());
    badge = AddPicture(offer.badge, {}, {.z = 2});
    closeButton = AddPicture("ad_close.png", {}, {.z = 3});

    // Has to precede Load, which compares the saved rotation with exactly this list.
    std::erase(offer.games, AppConfig::Instance().getGameID());
    rotation.Load(offer.games);
}

void QLMAdLayer::update(float dt) {
    // Counts on below zero, which simply means that the block is over.
    touchBlockTime -= dt;
}

void QLMAdLayer::OnShow() {
    GameLayer::OnShow();
    registerTouchEventListener();
    scheduleUpdate();
    touchBlockTime = kTouchBlockSeconds;

    // With no game to promote only the close button is of use.
    currentGame = rotation.Next();
    badge->setVisible(currentGame.has_value());
    if (currentGame) {
        const std::string file = fmt::format("qlmad_game{}.png", *currentGame);
        if (Engine::get().assetExists(file)) picture->setPicture(file);
    }
    // Comes after the picture is set, since the corners depend on its size.
    PlaceCorners();
}

// The close button is centred on the upper right corner; the badge lies inside the lower right
// one, a tenth of the close button's size from the edges. With a half width of 400, a close button
// 100 wide and a badge 180 wide, the badge's centre is 400 - (10 + 90) = 300 to the right.
void QLMAdLayer::PlaceCorners() {
    const Vec2 centre = picture->position();
    const Size margin = closeButton->contentSize();
    closeButton->setPosition(centre + Vec2{HalfWidth(picture), HalfHeight(picture)});
    badge->setPosition(centre + Vec2{HalfWidth(picture) - (margin.width * 0.1f + HalfWidth(badge)),
                                     -HalfHeight(picture) + (margin.height * 0.1f + HalfHeight(badge))});
}

bool QLMAdLayer::OnTouchBegan(const Touch& touch) {
    if (!isVisible()) return false;
    // Claims the touch without acting on it, so it does not reach the screen below either.
    if (touchBlockTime > 0) return true;

    GameManagerBase& manager = GameManagerBase::Instance();
    // Tested before the picture, because the button overlaps its corner and a tap there must
    // close, not open the store.
    if (manager.IsPointInSprite(touch.location, closeButton, true, false)) {
        manager.HideQLMAd();
    } else if (currentGame && manager.IsPointInSprite(touch.location, picture, true, false)) {
        manager.OpenAppStore(*currentGame, false);
    }
    return true;
}

} // namespace verdantia
