/*
 * Supplies the behaviour that screens inherit: a capped clock, a crosshair that follows the
 * pointer, input listeners that forward to virtual handlers, and lookups of translated texts,
 * pictures and fonts. OnShow resets the per-showing flags, and OnHide takes away listeners, the
 * per-frame step and temporary nodes. Input handlers only record the crosshair's position; update
 * later moves the sprite there. A screen therefore has to register its listeners and schedule its
 * step again each time it is shown.
 */
#include "framework/ui/CommonLayer.h"

#include "engine/Engine.h"
#include "engine/render/PictureCache.h"
#include "framework/app/AppConfig.h"
#include "framework/app/GameManagerBase.h"
#include "framework/services/AdManager.h"
#include "framework/services/LocalizationManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace verdantia {

namespace {

// In seconds. After a stall of 2 seconds the clock moves on by 0.05, so motion based on frameTime
// slows down and does not jump.
constexpr float kMaxFrameTime = 0.05f;

/// What a translated picture's name carries before its extension.
std::string_view PictureSuffix(Language language) {
    switch (language) {
    case Language::German: return "_de";
    case Language::French: return "_fr";
    case Language::Italian: return "_it";
    case Language::Spanish: return "_es";
    case Language::Chinese: return "_cn";
    case Language::Japanese: return "_jp";
    case Language::Korean: return "_kr";
    case Language::Russian: return "_ru";
    case Language::Hungarian: return "_hu";
    // Languages without a case use the plain picture name.
    default: return "";
    }
}

} // namespace

void CommonLayer::update(float dt) {
    // Set before the blink below, which reads frameTime. An override that needs the capped time
    // must call this method first.
    frameTime = std::min(dt, kMaxFrameTime);
    totalTime += frameTime;
    if (!crosshair) return;

    // The sprite is drawn at whole coordinates, while crosshairPosition keeps its fraction.
    crosshair->setPosition({std::trunc(crosshairPosition.x), std::trunc(crosshairPosition.y)});
    if (crosshairBlink) BlinkCrosshair();
}

void CommonLayer::BlinkCrosshair() {
    // Opacity is worked out as a fraction from 0 to 1. With the default speed and limits, a 0.05
    // second step takes it from 1 to 0.95, and it turns upward at 0.8. Setting it to the limit at
    // each turn keeps an overshoot from showing.
    float opacity = crosshair->opacity() / 255.0f + crosshairBlinkDirection * crosshairBlinkSpeed * frameTime;
    if (opacity >= crosshairMaxOpacity) {
        crosshairBlinkDirection = -1;
        opacity = crosshairMaxOpacity;
    } else if (opacity <= crosshairMinOpacity) {
        crosshairBlinkDirection = 1;
        opacity = crosshairMinOpacity;
    }
    crosshair->setOpacity(static_cast<int>(opacity * kOpaque));
}

void CommonLayer::OnShow() {
    setVisible(true);
    qlmAdShown = false;
    qlmAdClosed = false;
    // A drag cut short by hiding must not carry on at the next showing.
    crosshairTouch = false;
}

// An override must call this too, or the hidden screen would go on hearing input and being
// stepped.
void CommonLayer::OnHide() {
    setVisible(false);
    unregisterAllEventListeners();
    unscheduleUpdate();
    whileShown.Clear();
}

void CommonLayer::OnTouchMoved(const Touch& touch) {
    // Nothing in this class sets crosshairTouch to true; a screen does so when it accepts a touch
    // as a drag.
    if (crosshair && crosshairTouch) crosshairPosition = touch.location;
}

void CommonLayer::OnMouseMove(const MouseEvent& event) {
    const Size window = WindowSize();
    // Outside the window the crosshair keeps its last position inside.
    if (Rect{0, 0, window.width, window.height}.contains(event.location)) crosshairPosition = event.location;
}

// The engine reports finished and interrupted touches through one callback, and the flag on the
// touch decides which handler gets it. The lambdas hold this layer's bare pointer, so they must
// not be called after it is gone.
void CommonLayer::registerTouchEventListener() {
    setTouchListener({
        .began = [this](const Touch& touch) { return OnTouchBegan(touch); },
        .moved = [this](const Touch& touch) { OnTouchMoved(touch); },
        .ended = [this](const Touch& touch) { touch.interrupted ? OnTouchCancelled(touch) : OnTouchEnded(touch); },
    });
}

void CommonLayer::registerMouseEventListener() {
    setMouseListener({
        .moved = [this](const MouseEvent& event) { OnMouseMove(event); },
        .pressed = [this](const MouseEvent& event) { OnMouseDown(event); },
        .released = [this](const MouseEvent& event) { OnMouseUp(event); },
        .scrolled = [this](const MouseEvent& event) { OnMouseScroll(event); },
    });
}

void CommonLayer::registerKeyboardEventListener() {
    setKeyListener({
        .pressed = [this](Key key) { OnKeyPressed(key); },
        .released = [this](Key key) { OnKeyReleased(key); },
    });
}

void CommonLayer::unregisterAllEventListeners() {
    unregisterTouchEventListener();
    unregisterMouseEventListener();
    unregisterKeyboardEventListener();
}

void CommonLayer::ShowQLMAd(int z) {
    qlmAdShown = true;
    GameManagerBase::Instance().ShowQLMAd(z);
}

// After this, qlmAdClosed tells a screen that the promotion was shown and dismissed; the next
// OnShow clears it.
void CommonLayer::OnCloseQLMAd() {
    qlmAdShown = false;
    qlmAdClosed = true;
}

// Uses the scale passed in, not the node's own: a content width of 200 at scale 0.5 gives 50.
float CommonLayer::GetSpriteHalfWidth(const Node* sprite, float scale) {
    return sprite->contentSize().width * scale / 2;
}

float CommonLayer::GetSpriteHalfHeight(const Node* sprite, float scale) {
    return sprite->contentSize().height * scale / 2;
}

float CommonLayer::GetHUDDeltaY() {
    if (!AppConfig::Instance().getEnableBannerAds() || !AdManager::Instance().IsBannerAdDisplayed()) return 0;
    return static_cast<float>(AdManager::Instance().GetBannerAdHeight());
}

std::string CommonLayer::GetLocalizedString(std::string_view key, std::string_view fallback) {
    return LocalizationManager::Instance().LocalizedString(key, std::string(fallback));
}

std::string CommonLayer::GetLocalizedString(std::string_view key, std::string_view fallback, Language language) {
    return LocalizationManager::Instance().LocalizedString(key, language, std::string(fallback));
}

// The extension includes its dot: "logo" and ".png" give "logo_de.png" in German. Without
// checkFrame that name is returned even if no such picture is loaded.
std::string CommonLayer::GetLocalizedSpriteName(std::string_view baseName, std::string_view extension,
                                                bool checkFrame) {
    const std::string_view suffix = PictureSuffix(LocalizationManager::Instance().currentLanguage);
    std::string localized = fmt::format("{}{}{}", baseName, suffix, extension);
    if (checkFrame && !Engine::get().pictures().find(localized)) return fmt::format("{}{}", baseName, extension);
    return localized;
}

std::string CommonLayer::GetFontNameForCurrentLanguage() {
    return GameManagerBase::GetFontNameForCurrentLanguage();
}

std::string CommonLayer::GetFontNameForLanguage(Language language) {
    return GameManagerBase::GetFontNameForLanguage(language);
}

std::string CommonLayer::GetFontNameForCurrentLanguageNoOutline() {
    return GameManagerBase::GetFontNameForCurrentLanguageNoOutline();
}

std::string CommonLayer::GetFontNameForLanguageNoOutline(Language language) {
    return GameManagerBase::GetFontNameForLanguageNoOutline(language);
}

// The parent holds the sprite and this layer keeps only a bare pointer to it. If the file does not
// exist, the pointer becomes null and update skips the crosshair.
bool CommonLayer::CreateCrosshairSprite(std::string_view file, Node* parent, int z) {
    crosshair = Engine::get().assetExists(file) ? parent->addChild(make<Sprite>(file), z) : nullptr;
    return crosshair != nullptr;
}

// Looks the name up among the cached pictures, not the asset files, so the picture must be loaded
// beforehand.
bool CommonLayer::CreateCrosshairSpriteWithFrameName(std::string_view frameName, Node* parent, int z) {
    const Picture* frame = Engine::get().pictures().find(frameName);
    crosshair = frame ? parent->addChild(make<Sprite>(frame), z) : nullptr;
    return crosshair != nullptr;
}

} // namespace verdantia
