/*
 * Shows a grid of portraits that is built anew on each opening and dropped on closing, so locks
 * that have changed in between show correctly. A portrait's index in the list is its avatar id,
 * and drawing, hit testing and choosing all rely on that. A touch that ends on a portrait without
 * having been dragged far goes to Choose, which passes the id to the zoo and closes the window.
 */
#include "game/multiplayer/ChooseAvatarLayer.h"

#include "framework/app/GameAudio.h"
#include "framework/services/FacebookManager.h"
#include "game/app/GameManager.h"
#include "game/multiplayer/MultiplayerLayer.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

namespace {

constexpr int kColumns = 12;
constexpr float kCellSide = 120;
/// From the window's corner to the middle of the first cell, in cells.
constexpr float kFirstCell = 0.55f;
constexpr float kPortraitSide = 110;
constexpr float kTapDistance = 24;

} // namespace

void ChooseAvatarLayer::init() {
    SharedMenuLayer::init();
    EnableSubtitle(true);
    SetTitle("CHOOSE MULTIPLAYER AVATAR");
    SetSubtitle("Tap an image to set it as your player portrait. Unlock animals for new images!");
}

void ChooseAvatarLayer::OnShow() {
    SharedMenuLayer::OnShow();
    for (int avatar = 0; avatar < kAvatarCount; ++avatar) CreatePortrait(avatar);
    if (FacebookManager::Instance().IsLoggedIn()) ShowSocialPortrait();
}

void ChooseAvatarLayer::OnHide() {
    SharedMenuLayer::OnHide();
    // Cancelled before the list is emptied, because the loader's callback indexes that list.
    pictureLoader.Cancel();
    portraits.clear();
}

void ChooseAvatarLayer::CreatePortrait(int avatar) {
    const Rect view = GetWindowRect();
    const auto offset = [](int cell) { return Units(kCellSide) * (kFirstCell + static_cast<float>(cell)); };
    // Ids fill the rows from the top left. Avatar 14 has column 14 % 12 = 2 and row 14 / 12 = 1,
    // so its centre lies 120 * 2.55 = 306 units from the left edge and 120 * 1.55 = 186 below the
    // top.
    const Vec2 centre{view.x + offset(avatar % kColumns), view.y + view.height - offset(avatar / kColumns)};

    const bool locked = GetMainLayer()->IsMPAvatarLocked(avatar);
    Sprite* portrait = whileShown.AddPicture(locked ? "avatar_locked.png" : AvatarPictureName(avatar), centre);
    ShowPictureInSquare(portrait, portrait->picture(), Units(kPortraitSide));
    portraits.push_back(portrait);
}

// Puts the player's own picture into the default avatar's square, so the portraits must already
// exist.
void ChooseAvatarLayer::ShowSocialPortrait() {
    pictureLoader.LoadSocial(FacebookManager::Instance().GetMeUserId(), kSocialPictureSize, false,
                             [this](const Picture* picture) { OnImageAsyncLoaded(picture); });
    whileShown.AddPicture("icon_facebook.png", From(portraits[kDefaultAvatar], 40, -40), {.scale = 0.8f, .z = 67});
}

void ChooseAvatarLayer::OnImageAsyncLoaded(const Picture* picture) {
    ShowPictureInSquare(portraits[kDefaultAvatar], picture, Units(kPortraitSide));
}

bool ChooseAvatarLayer::OnTouchBegan(const Touch& touch) {
    moved = false;
    return SharedMenuLayer::OnTouchBegan(touch) || AvatarAt(touch.location);
}

void ChooseAvatarLayer::OnTouchMoved(const Touch& touch) {
    SharedMenuLayer::OnTouchMoved(touch);
    moved = true;
}

void ChooseAvatarLayer::OnTouchEnded(const Touch& touch) {
    SharedMenuLayer::OnTouchEnded(touch);
    // A finger that slips by less than the limit still counts as a tap: 10 chooses, 30 does not.
    if (moved && (touch.location - touch.startLocation).length() >= kTapDistance) return;
    if (const std::optional<int> avatar = AvatarAt(touch.location)) Choose(*avatar);
}

std::optional<int> ChooseAvatarLayer::AvatarAt(Vec2 point) const {
    for (int avatar = 0; avatar < std::ssize(portraits); ++avatar) {
        if (sharedGameManager().IsPointInNode(point, portraits[avatar], true, false)) return avatar;
    }
    return std::nullopt;
}

void ChooseAvatarLayer::Choose(int avatar) {
    MainLayer& zoo = *GetMainLayer();
    if (zoo.IsMPAvatarLocked(avatar)) {
        PlaySound("disabled");
        return;
    }
    PlaySound("tap_select");
    // The callback captures nothing of this window, which closes on the next line whatever the
    // server answers.
    zoo.MPSetAvatarId(avatar, [](bool ok) { GetMultiplayerLayer().OnMPServerUpdateAvatar(ok); });
    OnBack(false);
}

} // namespace verdantia
