/*
 * Builds what the overlay windows share: the dim veil, close button, button menu, gem counter,
 * locked veil, chance badge and rewarded videos. Each showing starts in OnShow, which clears
 * leftover flags, and ends in OnHide, which drops the badge and the locked veil. Touches pass the
 * locked-screen test before the menu sees them, and taps then arrive in MenuCallback by tag. Work
 * that taps postpone, such as the screen capture or an app event, runs in update. A video's
 * outcome arrives in two callbacks that share waitingForVideoAd and videoAdSkipped.
 */
#include "framework/ui/OverlayLayer.h"

#include "engine/actions/Actions.h"
#include "framework/app/GameManagerBase.h"
#include "framework/services/AdManager.h"
#include "framework/services/FacebookManager.h"
#include "framework/ui/MenuScene.h"

#include <fmt/core.h>

#include <algorithm>

namespace verdantia {

namespace {

// Used both by init and by ShowCloseButton, so the slide ends at the height where init put the
// button.
constexpr float kCloseButtonInset = 120;
constexpr float kCloseButtonSlideSeconds = 0.2f;
constexpr int kVideoScore = 30;

// The ranges rest on the order of the ButtonTag values, so moving or inserting a tag there can
// change which buttons sound when pressed.
bool ClicksWhenPressed(ButtonTag tag) {
    return tag == ButtonTag::ReleaseAnimals || tag == ButtonTag::ReleaseForVideo ||
           TagIndex(tag, ButtonTag::GetMoreGems, ButtonTag::No) ||
           TagIndex(tag, ButtonTag::Brag, ButtonTag::ChangeAvatar) ||
           TagIndex(tag, ButtonTag::OpenStore, ButtonTag::Discover);
}

} // namespace

void OverlayLayer::init() {
    MenuLayer::init();
    dimSprite = Into(this).AddVeil(kBlack, 115, 63);
    closeButton = Into(this).AddPicture("ui_close.png", FromBottomRight(110, kCloseButtonInset),
                                        {.tag = ButtonTag::Close, .z = kButtonsZ});

    // CreateMenuItems is virtual and runs before GetMenuParent is asked, so a subclass may make
    // its menu's parent node while it makes its buttons.
    MenuItems items;
    CreateMenuItems(items);
    itemsMenu = AddMenu(GetMenuParent(), items, kButtonsZ);
}

MyMenuItem* OverlayLayer::AddButton(MenuItems& items, ButtonTag tag, std::string_view caption, Vec2 position,
                                    const ButtonOptions& options) {
    items.push_back(MakeButton(tag, caption, position, options, [this](Node* sender) { MenuCallback(sender); }));
    items.back()->onPress = [this](Node* sender) { MenuOnSelectedCallback(sender); };
    return items.back().get();
}

void OverlayLayer::update(float dt) {
    // Brag hid the button when it set this flag, so the picture is taken without it.
    if (screenCapturePending) CaptureScreen();
    PlaceBragIcons();
    // The event is cleared even when the player is logged out; it is dropped, not kept for a later
    // login.
    if (!pendingAppEvent.empty()) {
        if (FacebookManager::Instance().IsLoggedIn()) FacebookManager::Instance().OnAppEvent(pendingAppEvent);
        pendingAppEvent.clear();
    }
    MenuLayer::update(dt);
}

void OverlayLayer::OnShow() {
    MenuLayer::OnShow();
    registerTouchEventListener();
    ShowCloseButton();
    UpdateBragMenuItem();
    // Flags left over from an earlier showing must not start a capture or pay for a video in this
    // one.
    screenCapturePending = false;
    waitingForVideoAd = false;
    videoAdSkipped = false;
}

void OverlayLayer::OnHide() {
    MenuLayer::OnHide();
    ReleasePawboxChance();
    lockedVeil.Clear();
    // Clear removes the veil's nodes, so the pointer has to go too: IsLockedScreenVisible reads
    // through it, and ShowLockedScreen rebuilds the veil only when it is null.
    lockedLabel = nullptr;
    // The overlay may close while locked, without HideLockedScreen having run; the next showing
    // would then start with dead buttons.
    EnableButtons(true);
}

void OverlayLayer::MenuCallback(Node* sender) {
    switch (TappedTag(sender)) {
    case ButtonTag::Gems:
        // The counter's box carries the same tag as its plus sign, so a tap on the box counts only
        // while the plus is shown.
        if (!IsGemsInfoLinkVisible()) break;
        OverlayHost::Instance().ShowOverlayMenu(ScreenId::VideoForGems, GetOverlayLayerId(), kNoTab);
        PlaySound("tap_tab");
        break;
    case ButtonTag::Brag: Brag(); break;
    case ButtonTag::Close:
        OnCloseTouch();
        PlaySound("tap_hud");
        break;
    default: break;
    }
}

void OverlayLayer::MenuOnSelectedCallback(Node* sender) {
    if (dynamic_cast<MyMenuItem*>(sender) && ClicksWhenPressed(TagOf(sender))) PlaySound("tap_button");
}

bool OverlayLayer::OnTouchBegan(const Touch& touch) {
    // The menu is disabled while locked, but the close button is a plain picture and is tested
    // here; a touch on it goes on to the base as usual.
    if (IsLockedScreenVisible() &&
        !GameManagerBase::Instance().IsPointInNode(touch.location, closeButton, true, false)) {
        PlaySound("disabled");
        return false;
    }
    return MenuLayer::OnTouchBegan(touch);
}

void OverlayLayer::OnCloseTouch() {
    // The hook runs first, while the overlay is still up.
    OnClose();
    OnBack(true);
}

void OverlayLayer::OnBack(bool fromCloseButton) {
    if (fromCloseButton) OverlayHost::Instance().IgnoreNextTouch();
    GameManagerBase::Instance().menuScene->HideOverlayMenu(false);
}

// The edge is chosen by where the button now stands, but the resting height is worked out afresh
// from the inset. A call during a slide therefore neither shifts the final place nor swaps edges:
// a button still below the bottom edge has a negative y, which is under half the height.
void OverlayLayer::ShowCloseButton() {
    const float x = closeButton->position().x;
    const float height = WindowSize().height;
    const bool atBottom = closeButton->position().y < height / 2;
    const float restY = (atBottom ? FromBottom(0, kCloseButtonInset) : FromTop(0, kCloseButtonInset)).y;

    // An unfinished slide would go on moving the button against the new one.
    closeButton->stopAllActions();
    closeButton->setVisible(true);
    closeButton->setPositionY(atBottom ? -HalfHeight(closeButton) : height + HalfHeight(closeButton));
    closeButton->runAction(act::moveTo(kCloseButtonSlideSeconds, {x, restY}));
}

void OverlayLayer::ShowLockedScreen(std::string_view message) {
    // The nodes are built once and HideLockedScreen only hides them, so a later message reuses
    // them and just changes the text.
    if (!lockedLabel) {
        lockedVeil.AddVeil({31, 124, 213}, 216, 74);
        lockedVeil.AddPicture("ui_locked.png", FromCentre(0, 120), {.z = 75});
        lockedVeil.AddPicture("label_window_big2.png", FromCentre(0, -220), {.color = kBlack, .z = 75});
        lockedLabel = lockedVeil.AddLabel(message, FromCentre(0, -220), {.scale = 0.7f, .z = 76});
    }
    lockedLabel->setText(message);
    lockedVeil.SetVisible(true);
    EnableButtons(false);
}

void OverlayLayer::HideLockedScreen() {
    lockedVeil.SetVisible(false);
    EnableButtons(true);
}

void OverlayLayer::EnableButtons(bool enabled) {
    if (itemsMenu) itemsMenu->setEnabled(enabled);
}

void OverlayLayer::ShowGemsInfo(bool show) {
    if (show) {
        // Built at the first showing; the count is refreshed before the group appears, so no old
        // number is seen.
        if (!gemsBox) CreateGemsInfo();
        UpdateGemsInfo();
    }
    gemsInfo.SetVisible(show);
}

void OverlayLayer::CreateGemsInfo() {
    const Vec2 centre = FromLeft(200, 510);
    gemsBox = gemsInfo.AddPicture("hud_stats_label.png", centre, {.tag = ButtonTag::Gems});
    // Half the box's width leads from its centre to either end: the gem sits on the left end and
    // the plus on the right, whatever the picture's size.
    const Vec2 toEnd{HalfWidth(gemsBox), 0};
    gemsInfo.AddPicture("hud_stats_gem.png", centre - toEnd, {.z = 67});
    gemsAddLink = gemsInfo.AddPicture("ui_icon_add.png", centre + toEnd, {.tag = ButtonTag::Gems, .z = 67});
    gemsLabel =
        gemsInfo.AddLabel("", centre, {.font = kOutlinedFont, .scale = 0.5f, .color = color::kCounterGold, .z = 68});
}

void OverlayLayer::UpdateGemsInfo() {
    if (!gemsLabel) return;
    const OverlayHost& host = OverlayHost::Instance();
    const int gems = host.GetCount(CounterKind::Gems);
    // Skips formatting while the count is unchanged. shownGems starts empty, so the first call
    // writes even a count of zero.
    if (shownGems == gems) return;
    shownGems = gems;
    gemsLabel->setText(host.FormatShortCount(gems));
}

void OverlayLayer::ShowVideoAd() {
    if (!AdManager::Instance().CanShowVideoAd()) return;
    // Both flags are set before the video starts, so a callback that arrives during the call
    // already finds them.
    waitingForVideoAd = true;
    videoAdSkipped = false;
    AdManager::Instance().ShowVideoAd();
}

void OverlayLayer::OnVideoAdVideoCompleted(bool skipped) {
    if (isVisible() && waitingForVideoAd) videoAdSkipped = skipped;
}

void OverlayLayer::OnVideoAdDidHide() {
    if (!isVisible() || !waitingForVideoAd) return;
    // Cleared before paying, so a second hide callback for the same video earns nothing.
    waitingForVideoAd = false;
    // Some networks never report completion, so only a reported skip forfeits the reward.
    if (!videoAdSkipped) HandleVideoAdDidHide();
}

void OverlayLayer::HandleVideoAdDidHide() {
    OverlayHost::Instance().AddScore(kVideoScore);
    OverlayHost::Instance().VideoAdWatchedNow(GetVideoAdWatchLogParam());
}

void OverlayLayer::CreatePawboxChance(int percent) {
    CreatePawboxChance(fmt::format("{}% chance", percent), 0.6f);
}

void OverlayLayer::CreatePawboxChance(std::string_view text, float labelScale) {
    // A new badge replaces the old one instead of covering it.
    ReleasePawboxChance();
    pawboxChanceBadge = addChild(make<Node>(), 62);
    const Sprite* pawboxChancePicture = Into(pawboxChanceBadge).AddPicture("ui_pawbox_chance.png", {}, {.z = 0});
    Into(pawboxChanceBadge).AddLabel(text, Units(0, -94), {.scale = labelScale, .z = 1});

    const Vec2 rest = FromRight(210, -128);
    // Starts just beyond the right edge, at its final height, so the springy move runs sideways
    // only.
    pawboxChanceBadge->setPosition({WindowSize().width + HalfHeight(pawboxChancePicture), rest.y});
    pawboxChanceBadge->runAction(act::elasticOut(act::moveTo(2, rest), 0.3f));
}

// Grows by half of frameTime at each call and stops at the limit: from 0.99 with a frameTime of
// 0.04 the sum is 1.01, cut to a maxScale of 1. A sprite already at or above the limit is left
// alone.
void OverlayLayer::ScaleBackSprite(Node* sprite, float maxScale) const {
    if (sprite->scaleX() < maxScale) sprite->setScale(std::min(sprite->scaleX() + frameTime / 2, maxScale));
}

} // namespace verdantia
