/*
 * Carries a brag from the button to its reward. Brag hides the button and asks for a capture; the
 * next update calls CaptureScreen, whose picture is shrunk, saved and handed to Share. The result
 * returns through OnSocialShareDone, which pays the reward or shows the button again. shareReason
 * selects the text and the share platforms, while bragRewardType selects the icon and the payment.
 * Without a call to CreateBragMenuItem bragButton stays null, and the methods that show, update or
 * place it return early.
 */
#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "framework/app/GameManagerBase.h"
#include "framework/services/FacebookManager.h"
#include "framework/ui/Animations.h"
#include "framework/ui/OverlayLayer.h"
#include "platform/Platform.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace verdantia {

namespace {

constexpr int kBragScore = 300;
// Wider pictures are scaled down to this; narrower ones keep their size.
constexpr int kMaxSharedWidth = 1000;

std::string_view ShareText(ShareReason reason) {
    switch (reason) {
    case ShareReason::Invitation: return "Let's play this awesome verdantia game!";
    case ShareReason::Stats: return "Look at my stats! Who's the boss?";
    case ShareReason::AnimalUnlocked: return "I unlocked a new animal!";
    case ShareReason::AnimalRankedUp: return "My animal has a new rank!";
    case ShareReason::ExtinctAnimal: return "I revived an extinct animal!";
    case ShareReason::MythicalAnimal: return "I discovered a new mythical animal!";
    case ShareReason::Specialist: return "A new zoo specialist joined my team!";
    case ShareReason::WarSeason: return "";
    default: return "Write something cool.";
    }
}

// SaveSharedPicture writes this file and Share passes it on, so both must use the same path. Each
// share overwrites the picture of the last.
std::string SharedPicturePath() {
    return Engine::get().files().writablePath() + "share.png";
}

/// The resized picture is opaque RGBA; the file keeps red, green and blue only.
Image WithoutAlpha(const Image& image) {
    // The loop below steps four bytes at a time, which holds only for four channels; other
    // pictures go through untouched. Two RGBA pixels, 8 bytes, become 6.
    if (image.channels != 4) return image;
    Image rgb{.width = image.width, .height = image.height, .channels = 3};
    rgb.pixels.reserve(image.pixels.size() / 4 * 3);
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += 4)
        rgb.pixels.insert(rgb.pixels.end(), pixel, pixel + 3);
    return rgb;
}

// False if the screenshot cannot be loaded or the smaller picture cannot be written; the caller
// then treats the share as failed.
bool SaveSharedPicture(const std::string& screenshotPath) {
    const std::optional<Image> screenshot = Image::load(screenshotPath);
    if (!screenshot) return false;

    const int width = std::min(screenshot->width, kMaxSharedWidth);
    // Multiplies before dividing, because the integer ratio alone would be zero: a 1500 by 3000
    // screenshot gets 3000 * 1000 / 1500 = 2000.
    const int height = screenshot->height * width / screenshot->width;
    return WithoutAlpha(GameManagerBase::ResizeImage(*screenshot, width, height)).savePng(SharedPicturePath());
}

} // namespace

// The caption and the reward icon's place are provisional; UpdateBragMenuItem, which OnShow calls,
// sets both from the current reward.
void OverlayLayer::CreateBragMenuItem(MenuItems& items, Vec2 position) {
    bragButton = AddButton(items, ButtonTag::Brag, "Brag and earn 1", position, {.images = "btn6", .captionX = 50});
    bragIcon = Into(this).AddPicture("icon_big_brag.png", From(bragButton, -250, 46), {.z = kAboveButtonsZ});
    bragRewardIcon = Into(this).AddPicture("hud_stats_gem.png", {}, {.anchor = anchor::kRight, .z = kAboveButtonsZ});
    bragRewardType = BragReward::Gems;
}

void OverlayLayer::ShowBragMenuItem(ShareReason reason, BragReward reward) {
    if (!bragButton) return;
    shareReason = reason;
    // Must be set before SetBragVisible, which hides the reward icon when there is no reward.
    bragRewardType = reward;
    SetBragVisible(true);
    if (reward != BragReward::None) {
        // Any reward other than gems gets the mythical coin's picture.
        bragRewardIcon->setPicture(reward == BragReward::Gems ? "hud_stats_gem.png" : "icon_mythical_coin.png");
    }
    PopIn(bragIcon);
}

void OverlayLayer::HideBragMenuItem() {
    SetBragVisible(false);
}

void OverlayLayer::SetBragVisible(bool visible) {
    SetNodesVisible({bragButton, bragIcon}, visible);
    SetNodesVisible({bragRewardIcon}, visible && bragRewardType != BragReward::None);
}

void OverlayLayer::UpdateBragMenuItem() {
    if (!bragButton) return;
    // Leaves the button as it is and brings the two icons in line with it and with the current
    // reward type.
    SetBragVisible(bragButton->isVisible());
    if (bragRewardType == BragReward::None) {
        bragButton->SetLabelText("Brag");
        return;
    }

    bragButton->SetLabelText(
        fmt::format("Brag & earn +{}", OverlayHost::Instance().GetBragRewardCount(bragRewardType)));
    // The label's offset is that of its centre, so half its width leads to its end. The icon is
    // anchored at its right, so its own width is added: with an offset of 50, a caption 400 wide
    // and an icon 60 wide, the caption ends at 250 and the icon spans 250 to 310, before the small
    // shift from the button.
    const float captionEnd = bragButton->GetLabelDeltaPosition().x + bragButton->GetLabelWidth() / 2;
    bragRewardIcon->setPosition(From(bragButton, 10, kButtonFaceY) + Vec2{captionEnd + ScaledWidth(bragRewardIcon), 0});
}

// The icons belong to the layer, not to the button, so they would stay behind when the button
// sinks under a finger; update therefore places them anew at each step.
void OverlayLayer::PlaceBragIcons() {
    if (!bragButton || !bragButton->isVisible()) return;
    bragIcon->setPositionY(From(bragButton, 0, bragButton->isSelected() ? 48 : 56).y);
    bragRewardIcon->setPositionY(FaceY(*bragButton));
}

void OverlayLayer::Brag() {
    screenCapturePending = true;
    HideBragMenuItem();
}

void OverlayLayer::CaptureScreen() {
    // Cleared at once, so one tap gives one capture.
    screenCapturePending = false;

    shareLogo = Into(this).AddPicture("logo_share.png", {}, {.scale = 0.8f, .z = 79});
    // The logo's size is known only once its picture is loaded, so it is placed in the corner
    // after it is added.
    const Size logo = shareLogo->contentSize();
    shareLogo->setPosition(FromBottomRight(0, 0) + Vec2{-logo.width / 2, logo.height / 2});

    const std::string path = Engine::get().files().writablePath() + "screenshot.png";
    OnScreenCaptured(Engine::get().captureScreen().savePng(path), path);
}

void OverlayLayer::OnScreenCaptured(bool succeeded, const std::string& path) {
    // The logo belongs in the picture only; it goes whether or not the capture succeeded.
    removeAndForget(shareLogo);
    if (succeeded && SaveSharedPicture(path)) {
        Share();
        return;
    }
    // Ends like any share that failed, which brings the brag button back.
    waitingForShare = true;
    OnSocialShareDone(ShareResult::Failed);
}

void OverlayLayer::Share() {
    // Set before the sheet opens, so that a result arriving during the call is still taken as this
    // screen's.
    waitingForShare = true;
    GameManagerBase::Instance().shareInProgress = true;
    OverlayHost::Instance().OnShareBegin();

    // Only an invitation has a title and asks for the platforms that include messages.
    const bool invitation = shareReason == ShareReason::Invitation;
    platform::Platform::get().share->share({
        .text = std::string(ShareText(shareReason)),
        .title = invitation ? "Join me on Verdantia" : "",
        .image = SharedPicturePath(),
        .link = OverlayHost::Instance().GetAppLinkToShare(),
        .platform = invitation ? platform::SharePlatform::AnyWithMessages : platform::SharePlatform::Any,
        .showDialog = true,
    });
}

void OverlayLayer::OnSocialShareDone(ShareResult result) {
    // The flag is cleared by the first result, even on a hidden screen, so a repeated result
    // cannot pay twice and a late one cannot be claimed after the screen is shown again.
    if (!std::exchange(waitingForShare, false) || !isVisible()) return;
    // Brings the button back for another try; after a successful share it stays hidden here.
    if (result != ShareResult::Shared) {
        SetBragVisible(true);
        return;
    }

    if (bragRewardType != BragReward::None) {
        OverlayHost::Instance().AddScore(kBragScore);
        CollectBragReward(bragRewardType, this, GetBragRewardPosition());
    }
    // A stats brag is reported to the host unless it paid gems, so one that paid mythical coins
    // both collects them and is reported.
    if (bragRewardType != BragReward::Gems && shareReason == ShareReason::Stats) {
        OverlayHost::Instance().OnRewardStatsBragNow();
    }
    if (FacebookManager::Instance().IsLoggedIn()) FacebookManager::Instance().OnAppEvent("Brag");
}

Vec2 OverlayLayer::GetBragRewardPosition() const {
    return bragButton ? bragButton->position() : FromCentre(0, 0);
}

} // namespace verdantia
