/*
 * Runs the shared parts of a list row. When a brag offer times out, update hides it and shows the
 * action button; a finished share also brings that button back if the row allows it. Changes of
 * button state move the icons so that they follow the button. The glow has a timer of its own,
 * after which it shrinks and hides.
 */
#include "framework/ui/MenuContentItem.h"

#include "engine/actions/Actions.h"
#include "framework/ui/Animations.h"
#include "framework/ui/OverlayHost.h"

#include <fmt/core.h>

namespace verdantia {

namespace {

constexpr int kIconZ = 68;
constexpr float kBragIconScale = 0.7f;
constexpr float kBragTimeOut = 7;
constexpr float kGlowShrinkSeconds = 2;

/// Counts a running timer down; true in the frame in which it runs out.
bool RunsOut(float& timeLeft, float dt) {
    // A timer at or below zero is off, so the end is reported once: 0.03 left with steps of 0.02
    // gives false, then true at -0.01, then false.
    if (timeLeft <= 0) return false;
    timeLeft -= dt;
    return timeLeft <= 0;
}

} // namespace

void MenuContentItem::init() {
    ScrollableContentItem::init();
    scheduleUpdate();
}

void MenuContentItem::update(float dt) {
    // The timer is tested last, so it stands still while the brag button is hidden.
    if (bragButton && bragButton->isVisible() && RunsOut(bragTimeOut, dt)) {
        HideBragMenuItem();
        ShowMenuItem();
    }
    if (glow && glow->isVisible()) UpdateGlow(dt);
}

void MenuContentItem::OnMenuItemStateChanged(MyMenuItem* button) {
    if (button == actionButton) UpdateMenuItemIcon();
    if (button == bragButton) PlaceBragIcons();
}

void MenuContentItem::CreateMenuItem(Vec2 position, std::string_view iconFile, std::string_view caption, ButtonTag tag,
                                     std::string_view images) {
    // With an icon, the caption is shifted by 36 to make room for it.
    actionButton = AddButton(tag, caption, position, {.images = images, .captionX = iconFile.empty() ? 0.0f : 36.0f});
    if (iconFile.empty()) return;
    icon = AddPicture(iconFile, From(actionButton, -110, 0), {.z = kIconZ});
    UpdateMenuItemIcon();
}

void MenuContentItem::MenuItemSetEnabled(bool enabled) {
    if (actionButton) actionButton->setEnabled(enabled);
    if (icon) icon->setOpacity(enabled ? 255 : 127);
}

void MenuContentItem::MenuItemSetText(std::string_view caption, float scale) {
    if (actionButton) actionButton->SetLabelText(caption);
    MenuItemSetTextScale(scale);
}

void MenuContentItem::MenuItemSetTextScale(float scale) {
    if (actionButton) actionButton->SetLabelScale(scale);
}

void MenuContentItem::UpdateMenuItemIcon() {
    if (actionButton && icon) icon->setPositionY(FaceY(*actionButton));
}

void MenuContentItem::CreateBragMenuItem(Vec2 position, bool withRewardIcon, bool compact) {
    bragParts.Clear();
    const ButtonOptions dress{.images = compact ? "btn2" : "btn4", .captionAnchor = anchor::kLeft};
    bragButton = bragParts.Add(MakeButton(ButtonTag::Brag, "Brag and earn 1", position, dress), kTextZ);
    bragIcon = bragParts.AddPicture("icon_big_brag.png", From(bragButton, compact ? -144 : -210, 76),
                                    {.scale = kBragIconScale, .z = kIconZ});
    // Has to be reset when no icon is wanted, because UpdateBragMenuItem chooses the caption by
    // whether this pointer is null.
    rewardIcon = withRewardIcon
                     ? bragParts.AddPicture("icon_gem.png", {}, {.scale = 0.85f, .anchor = anchor::kRight, .z = kIconZ})
                     : nullptr;
    bragTimeOut = 0;
    compactBragButton = compact;
}

void MenuContentItem::UpdateBragMenuItem() {
    if (!bragButton) return;
    if (!rewardIcon) {
        bragButton->SetLabelText("Brag");
        bragButton->SetLabelAnchorPoint(anchor::kCentre);
        return;
    }

    const int gems = OverlayHost::Instance().GetBragRewardCount(BragReward::Gems);
    // A reward of 5 reads "Brag & +5" on a compact button and "Brag & earn +5" on the other.
    bragButton->SetLabelText(fmt::format("{}{}", compactBragButton ? "Brag & +" : "Brag & earn +", gems));
    CentreCaptionAndIcon(*bragButton, rewardIcon);
}

void MenuContentItem::PlaceBragIcons() {
    // Needs CreateBragMenuItem to have run, since bragIcon is used untested. The icon sits 16
    // units lower while the button is selected.
    bragIcon->setPositionY(From(bragButton, 0, bragButton->isSelected() ? 60 : 76).y);
    if (rewardIcon) rewardIcon->setPositionY(FaceY(*bragButton));
}

void MenuContentItem::ShowBragMenuItem(bool withTimeOut) {
    if (!bragButton) return;
    UpdateBragMenuItem();
    bragParts.SetVisible(true);
    PopIn(bragIcon, kBragIconScale);
    // Zero switches the timer off, so the offer stays until something else hides it.
    bragTimeOut = withTimeOut ? kBragTimeOut : 0;
}

void MenuContentItem::OnBragEnd(bool shared) {
    if (!shared) ShowBragMenuItem(false);
}

void MenuContentItem::OnSocialShareDone(ShareResult result) {
    if (result == ShareResult::Shared) {
        CollectBragReward(BragReward::Gems, this, bragButton ? bragButton->position() : Vec2{});
    }
    if (CanShowMenuItem()) ShowMenuItem();
}

void MenuContentItem::CreateFXSprite(Vec2 position, float scale, int z, float duration) {
    if (!glow) glow = AddPicture("fx_ready.png", position, {.color = color::kGlowYellow, .z = z});
    // A repeated call reuses the sprite but pops it in again at the new scale and restarts the
    // time.
    glow->setVisible(true);
    PopIn(glow, scale);
    glowTime = duration;
}

void MenuContentItem::UpdateGlow(float dt) {
    Spin(glow, kGlowDegreesPerSecond, dt);
    if (RunsOut(glowTime, dt) && !glow->hasRunningActions()) {
        // Hiding at the end also stops the spin, since update skips a hidden glow.
        glow->runAction(act::sequence(act::backIn(act::scaleTo(kGlowShrinkSeconds, 0)), act::hide()));
    }
}

} // namespace verdantia
