/*
 * Builds one of three layouts when the window opens: a notice while too few plots are unlocked, a
 * countdown with a video offer, or the button for a release that is due. While the countdown
 * shows, each update asks the zoo again whether a release is allowed, and switches to the ready
 * layout once it is. Both ways to a release, the ready button and a watched video, end in
 * OnReleaseAnimals, which closes the window and hands over to the zoo.
 */
#include "game/screens/progression/ReleaseAnimalsLayer.h"

#include "engine/base/Random.h"
#include "framework/services/AdManager.h"
#include "framework/ui/Animations.h"
#include "game/app/BigNumberText.h"
#include "game/app/GameManager.h"
#include "game/screens/progression/ReleasePointer.h"
#include "game/zoo/MainLayer.h"

#include <algorithm>
#include <limits>

namespace verdantia {

namespace {

constexpr int kPawboxChancePercent = 30;
constexpr double kVideoReleaseWait = 4 * kSecondsPerHour;
constexpr Color kPlateColor{12, 98, 172};
constexpr std::string_view kVideoOffer = "Wait or view ad to release animals!";

bool IsUnlocked() {
    return GetMainLayer()->AnimalPlotsUnlocked >= MainLayer::kPlotsForRelease;
}

/// Why not even a video can start a release; empty when it can.
std::string_view GetVideoRefusal() {
    const MainLayer* zoo = GetMainLayer();
    // Without tokens a release would pay nothing, so this comes before the wait; animals on plot 0
    // only decide which text is given.
    if (zoo->ReleaseTokens.IsZero())
        return zoo->HasPlotAnimals(0) ? "You need to generate more cash!" : "There's no animals in your Zoo!";
    // Both times are in seconds, and the wait must be exceeded: after a release at 1000, a video
    // counts from just past 15400.
    const bool waited = Dates::GetTimeIntervalSinceOSRefDate() > zoo->LastReleaseAnimalsTime + kVideoReleaseWait;
    return waited ? "" : "Come back later!";
}

} // namespace

void ReleaseAnimalsLayer::init() {
    MessageWindowLayer::init();
    SetTitle("RELEASE ANIMALS");
}

void ReleaseAnimalsLayer::CreateMenuItems(MenuItems& items) {
    // Both buttons share one place, so only one may be visible at a time. The ready button also
    // anchors the layout while it is hidden.
    const Vec2 place = FromCentre(0, kButtonY);
    readyButton = AddButton(items, ButtonTag::ReleaseAnimals, "Do it Now!", place, {.scale = 0.65f});
    videoButton = AddButton(items, ButtonTag::ReleaseForVideo, kVideoOffer, place, {.images = "btn6", .scale = 0.65f});
}

void ReleaseAnimalsLayer::OnShow() {
    MessageWindowLayer::OnShow();
    scheduleUpdate();
    GetMainLayer()->CalcReleaseAnimalsTokens();
    ShowGameLink();
    ready = GetMainLayer()->CanReleaseAnimals(true);

    whileShown.AddParagraph("Release animals back into the wild to get wildlife tokens. More cash = more tokens! "
                            "Tokens increase profits and unlock new upgrades.",
                            From(readyButton, 0, 750), {.scale = 0.6f, .width = 860});
    picture = whileShown.AddPicture("ui_releaseanimals.png", From(readyButton, 0, 390));
    pointer = whileShown.Add(make<ReleasePointer>(picture->position().y), kPictureZ);

    readyButton->setVisible(false);
    videoButton->setVisible(IsUnlocked());
    // Starts disabled, so that UpdateVideoButton has to find an ad before the first tap can count.
    videoButton->setEnabled(false);
    if (IsUnlocked()) {
        AddTokensAndCountdown();
    } else {
        AddLockedNotice();
    }

    if (ready) {
        ShowReadyLayout();
    } else {
        CreatePawboxChance(kPawboxChancePercent);
    }
}

void ReleaseAnimalsLayer::AddLockedNotice() {
    // The text names the plot itself, so it has to change together with
    // MainLayer::kPlotsForRelease.
    const Sprite* plate = whileShown.AddPlate(From(readyButton, 0, 32), "label2.png", kPlateColor);
    whileShown.AddLabel("Unlock the 6th plot to release animals back into the wild!", plate->position(),
                        {.scale = 0.7f, .width = 730, .color = color::kPaleYellow});
    Pulse(whileShown.AddPicture("hud_icon_circle.png", From(plate, 0, 100), {.z = 67}), 1.1f, 1, 0.3f);
    Pulse(whileShown.AddLabel("!", From(plate, 0, 100), {.z = 68}), 1.1f, 1, 0.3f);
}

void ReleaseAnimalsLayer::AddTokensAndCountdown() {
    tokensLabel = whileShown.AddLabel("+" + CountText(GetMainLayer()->ReleaseTokens), From(picture, 240, -100),
                                      {.font = kOutlinedFont, .scale = 0.9f});
    countdownBar = whileShown.AddPlate(From(readyButton, 0, 130), "label.png", kPlateColor);
    countdownCaption = whileShown.AddLabel("Can release in:", From(countdownBar, -370, 0),
                                           {.font = kOutlinedFont, .scale = 0.55f, .anchor = anchor::kLeft});
    countdownValue = whileShown.AddLabel("", From(countdownBar, 370, 0),
                                         {.font = kOutlinedFont, .scale = 0.55f, .anchor = anchor::kRight});
    // The label is new and still empty. Forgetting the last shown second makes the first update
    // write it, even if the number is the same as before.
    shownSeconds = {};
    UpdateCountdown();
}

// Serves a window that opens ready as well as one that becomes ready while open. It moves nodes
// that OnShow has built, so it has to come after them.
void ReleaseAnimalsLayer::ShowReadyLayout() {
    HideCountdown();
    ReleasePawboxChance();
    videoButton->setVisible(false);
    readyButton->setVisible(true);
    // The picture moves from 390 to 330 units off the button. Pointer and tokens label are not its
    // children, so they are placed anew to follow it.
    picture->setPosition(From(readyButton, 0, 330));
    pointer->setPositionY(picture->position().y);
    tokensLabel->setPosition(From(picture, 240, -100));
}

void ReleaseAnimalsLayer::update(float dt) {
    MessageWindowLayer::update(dt);
    // Once true, `ready` stays so until the next OnShow, so the ready layout is set up and popped
    // in just once.
    if (ready || !IsUnlocked()) return;

    ready = GetMainLayer()->CanReleaseAnimals(true);
    if (ready) {
        ShowReadyLayout();
        PopIn(readyButton, 1, 0.4f);
    } else {
        UpdateVideoButton();
        UpdateCountdown();
    }
}

void ReleaseAnimalsLayer::UpdateVideoButton() {
    const std::string_view refusal = GetVideoRefusal();
    videoButton->SetLabelText(refusal.empty() ? kVideoOffer : refusal);
    // An ad is looked for only while the button is disabled. Once enabled, it stays so until a
    // refusal comes up, and doesn't flicker with the ad supply.
    const bool enabled = refusal.empty() && (videoButton->isEnabled() || AdManager::Instance().CanShowVideoAd());
    if (enabled != videoButton->isEnabled()) videoButton->setEnabled(enabled);
}

void ReleaseAnimalsLayer::UpdateCountdown() {
    const double wait = GetMainLayer()->GetNextReleaseAnimalsWaitTime();
    if (wait <= 0) return HideCountdown();

    // A clock that was set far back makes a wait that no int holds.
    const int milliseconds = static_cast<int>(std::min<double>(wait * 1000, std::numeric_limits<int>::max()));
    // A wait of 61.4 seconds gives 61400 ms and second 61, so the text is built once a second and
    // not in every frame.
    if (shownSeconds.ChangeTo(milliseconds / 1000)) countdownValue->setText(TimeText::FormatTimeText(milliseconds));
}

void ReleaseAnimalsLayer::MenuCallback(Node* sender) {
    const ButtonTag tag = TappedTag(sender);
    if (tag == ButtonTag::ReleaseAnimals) OnReleaseAnimals();
    if (tag == ButtonTag::ReleaseForVideo) ShowVideoAd();
    MessageWindowLayer::MenuCallback(sender);
}

void ReleaseAnimalsLayer::HandleVideoAdDidHide() {
    MessageWindowLayer::HandleVideoAdDidHide();
    pendingAppEvent = "VideoAd - release animals";
    // Draws below 30 out of 100 win, from the same constant that CreatePawboxChance gets, so the
    // shown and the real chance agree.
    if (randomBelow(100) < kPawboxChancePercent) GetMainLayer()->AcquirePawbox(false, "releaseanimals");
    OnReleaseAnimals();
}

void ReleaseAnimalsLayer::OnReleaseAnimals() {
    OnBack(false);
    GetMainLayer()->StartReleaseAnimals();
}

} // namespace verdantia
