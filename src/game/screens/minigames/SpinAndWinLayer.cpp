/*
 * Runs the prize wheel's screen as a state machine that `update` advances each frame: the wheel
 * pops in, then its prizes, then it waits for a spin, turns, reveals the won prize and waits for
 * the tap that pays it. After the payment it fills the wheel again if a spin is left, or leaves it
 * empty until one is acquired. The spins, the time of the next free spin and a prize still owed
 * live in the zoo's `MainLayer`, so they outlast a showing. The segments and the scene's nodes
 * belong to one showing, and `wonSegment` must be set before the wheel is treated as stopped.
 */
#include "game/screens/minigames/SpinAndWinLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "framework/app/Analytics.h"
#include "framework/app/Dates.h"
#include "framework/app/GameAudio.h"
#include "framework/services/AdManager.h"
#include "framework/ui/Animations.h"
#include "game/app/BigNumberText.h"
#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

#include <cmath>

namespace verdantia {

namespace {

constexpr float kIconScale = 0.5f;
// Longer than `kFadeBackSeconds`, so that the old icons have faded out before `SetupRewards` uses
// them again.
constexpr float kCollectedSeconds = 1;
constexpr float kRevealSeconds = 0.4f;
constexpr float kFadeBackSeconds = 0.5f;
constexpr Color kDimmed{100, 100, 100};
constexpr float kMessageScale = 0.8f;
constexpr float kMessageX = -720;
/// Clear of the stage's rim on a wide window.
constexpr float kMessageY = -420;
/// Of the plate that offers the free spin, from the centre.
constexpr Vec2 kClaimPlace{790, -30};
constexpr float kClaimButtonBelow = 70;

// The stacking order from back to front. The glow lies over the dimmed wheel and pointer but under
// the won prize.
constexpr int kBackgroundZ = 63;
constexpr int kShadowZ = 66;
constexpr int kWheelZ = 67;
/// The hub, and the prizes on the wheel.
constexpr int kHubZ = 68;
constexpr int kPointerZ = 69;
constexpr int kGlowZ = 70;
/// The won prize, its plates and the message.
constexpr int kRewardZ = 71;
constexpr int kRewardTextZ = 72;

// `picture` is shown on the wheel and in the reveal; `risingIcon` goes with the amount that rises
// when the prize is collected.
struct PrizeLook {
    std::string_view picture;
    std::string_view risingIcon;
};

/// By `WheelPrize`.
constexpr PrizeLook kPrizeLooks[] = {
    {"spinandwin_reward_cash.png", "hud_stats_cash.png"},
    {"spinandwin_reward_gem.png", "icon_gem.png"},
    {"spinandwin_reward_pawbox.png", "icon_pawbox.png"},
    {"spinandwin_reward_fossilcoin.png", "icon_fossil_coin.png"},
    {"spinandwin_reward_mythicalcoin.png", "icon_mythical_coin.png"},
    {"spinandwin_reward_fossilstoneitems.png", "icon_fossil_stone.png"},
};

// The table has no entry for `None`, so a cleared segment must get a new prize before its look is
// asked for.
const PrizeLook& LookOf(WheelPrize prize) {
    return kPrizeLooks[static_cast<int>(prize)];
}

// The opacity goes to 0 before the node is made visible, so that it can't flash up at full
// strength.
void FadeInFromNothing(Node* node) {
    node->setOpacity(0);
    node->setVisible(true);
    node->runAction(act::fadeIn(kRevealSeconds));
}

} // namespace

void SpinAndWinLayer::init() {
    OverlayLayer::init();
    dimSprite->setVisible(false);
}

// The button shares `kClaimPlace` with the plate that `CreateScene` makes, so the two move
// together when that constant changes.
void SpinAndWinLayer::CreateMenuItems(MenuItems& items) {
    claimButton = AddButton(items, ButtonTag::WatchVideo, "Claim",
                            FromCentre(kClaimPlace.x, kClaimPlace.y - kClaimButtonBelow), {.images = "btn2"});
}

// What the last showing left is reset first. `CreateScene` must then run before the label updates,
// which write to the nodes it makes.
void SpinAndWinLayer::OnShow() {
    OverlayLayer::OnShow();
    scheduleUpdate();
    SetState(State::PopIn);
    segments = {};
    wonSegment = -1;
    claimedInThisShowing = false;
    dragging = false;
    revolutionsDragged = 0;
    // The countdown label is made anew, so its text must be written even if the second is the one
    // shown last.
    shownCountdownSeconds = {};

    CreateScene();
    PopIn(wheel, 1, 0.7f);
    PopIn(pointer, 1, 0.7f);
    hub->setScale(1.5f);
    hub->runAction(act::backOut(act::scaleTo(0.7f, 1)));

    UpdateSpinsLabel();
    UpdateFreeSpinInfo();
    if (IsPrizeOwed()) {
        // An owed prize has to be collected first; `OnCollectReward` brings the button back.
        HideCloseButton();
        // With the pointer in the middle of the segment that will hold the prize, rather than on its edge.
        wheel->setRotation(PrizeWheel::kSegmentDegrees / 2);
        // `CreateScene` noted the rotation before this turn.
        lastRotation = wheel->rotation();
    }
    PlaySound("spinthewheel_show");
}

void SpinAndWinLayer::OnHide() {
    OverlayLayer::OnHide();
    // Drops the icon pointers, as `SetupReward` makes a new icon only where there is none. An owed
    // prize isn't lost by this, since the zoo holds it.
    segments = {};
    dragging = false;
}

void SpinAndWinLayer::CreateScene() {
    whileShown.AddPicture("spinandwin_background.png", FromCentre(0, 0), {.z = kBackgroundZ});
    wheel = whileShown.AddPicture("spinandwin_wheel.png", FromCentre(0, 0), {.anchor = {0.505f, 0.499f}, .z = kWheelZ});
    hub = whileShown.AddPicture("spinandwin_center.png", wheel->position(), {.z = kHubZ});
    pointer =
        whileShown.AddPicture("spinandwin_pointer.png", From(wheel, 0, 486), {.anchor = {0.5f, 0.7f}, .z = kPointerZ});
    whileShown.AddPicture("spinandwin_shadow.png", From(wheel, 0, -506), {.z = kShadowZ});
    lastRotation = wheel->rotation();

    // The parts of the reveal are made hidden and used again for each win of the showing:
    // `OnWheelStopped` shows them and `OnCollectReward` takes them away.
    glow = whileShown.AddPicture("fx_readytocollect.png", wheel->position(), {.visible = false, .z = kGlowZ});
    rewardPlate =
        whileShown.AddPicture("spinandwin_reward_label.png", From(wheel, 0, 270), {.visible = false, .z = kRewardZ});
    rewardTitle =
        whileShown.AddLabel("REWARD", rewardPlate->position(), {.scale = 0.8f, .visible = false, .z = kRewardTextZ});
    rewardTextPlate = whileShown.AddPicture("spinandwin_reward_label_big.png", From(wheel, 0, -270),
                                            {.visible = false, .z = kRewardZ});
    rewardText =
        whileShown.AddLabel("", rewardTextPlate->position(), {.scale = 0.8f, .visible = false, .z = kRewardTextZ});
    // The cash picture only fills the place until `OnWheelStopped` sets that of the won prize.
    // `MenuCallback` knows a tap on the icon by its tag.
    rewardIcon = whileShown.AddPicture(LookOf(WheelPrize::Cash).picture, wheel->position(),
                                       {.tag = ButtonTag::Collect, .visible = false, .z = kRewardZ});

    const Sprite* spinsPlate = whileShown.AddPicture("spinandwin_label.png", FromCentre(-690, 480));
    whileShown.AddLabel("You have:", From(spinsPlate, 14, 4), {.scale = 0.75f, .anchor = anchor::kRight});
    spinsText = whileShown.AddLabel("", From(spinsPlate, 30, 4),
                                    {.scale = 0.75f, .anchor = anchor::kLeft, .color = color::kCounterGold});

    claimPlate = whileShown.AddPicture("spinandwin_claim_label.png", FromCentre(kClaimPlace.x, kClaimPlace.y));
    // This text and the countdown share one place above the plate; `UpdateFreeSpinInfo` shows one
    // or the other.
    claimText = whileShown.AddLabel("Watch a trailer to claim your free spin", From(claimPlate, 0, 90),
                                    {.scale = 0.6f, .width = 400, .visible = false});
    countdownCaption = whileShown.AddLabel("FREE SPIN IN", From(claimText, 0, 22), {.scale = 0.6f, .visible = false});
    countdown = whileShown.AddLabel("00:00:00", From(claimText, 0, -22), {.scale = 0.6f, .visible = false});

    message = whileShown.AddLabel("", FromCentre(kMessageX, kMessageY),
                                  {.scale = kMessageScale, .visible = false, .z = kRewardZ});
}

void SpinAndWinLayer::SetState(State next) {
    state = next;
    // `Collected` measures its pause by this, so each change of state has to go through here.
    stateTime = 0;
}

void SpinAndWinLayer::update(float dt) {
    OverlayLayer::update(dt);
    UpdateFreeSpinDisplay();

    stateTime += dt;
    // Also what a drag has turned since the last frame, so that the pointer clicks under the finger too.
    const float rotationBefore = lastRotation;
    UpdateState(dt);
    // The state is read after `UpdateState`, so the frame in which the wheel comes to rest gives
    // no kick.
    if (state == State::Ready || state == State::Spinning) KickPointer(rotationBefore, dt);
    // After the wheel has its rotation for this frame, so that the icons don't lag behind it.
    PlaceRewardIcons();
    lastRotation = wheel->rotation();
}

void SpinAndWinLayer::UpdateState(float dt) {
    const int spins = GetMainLayer()->SpinAndWinSpinsCount;
    switch (state) {
    case State::PopIn:
        if (wheel->hasRunningActions()) break;
        // An owed prize needs a full wheel even with no spins left, as its spin is already spent.
        if (spins > 0 || IsPrizeOwed()) {
            SetState(State::PrizesPopIn);
            // Fills all the segments, after which `PlaceOwedPrize` replaces one of them.
            SetupRewards();
            PlaceOwedPrize();
        } else {
            SetState(State::Ready);
        }
        break;
    case State::PrizesPopIn:
        // The last segment's icon has the longest delay, so when it is at rest the others are too.
        if (segments.back().icon->hasRunningActions()) break;
        // Skips `Ready` and `Spinning` and goes straight to the reveal; `PlaceOwedPrize` has set
        // `wonSegment`.
        if (IsPrizeOwed()) return OnWheelStopped();
        SetState(State::Ready);
        if (spins >= 1) ShowMessage("Spin the roulette!");
        break;
    case State::Ready: break;
    case State::Spinning: TurnWheel(dt); break;
    case State::Revealing:
        Spin(glow, kGlowDegreesPerSecond, dt);
        // The prize can't be collected until its icon has popped in, since `MenuCallback` takes
        // the tap only in `Won`.
        if (rewardIcon->hasRunningActions()) break;
        SetState(State::Won);
        ShowMessage("Tap to collect reward");
        break;
    case State::Won: Spin(glow, kGlowDegreesPerSecond, dt); break;
    case State::Collected:
        if (stateTime < kCollectedSeconds) break;
        // The count is read anew each frame, so a spin acquired during the pause fills the wheel
        // here, though `OnSpinAcquired` ignored it.
        if (spins < 1) {
            ClearRewards();
            SetState(State::Ready);
        } else {
            SetState(State::PrizesPopIn);
            SetupRewards();
        }
        break;
    }
}

/// Also wants prizes on the wheel, which a spin that reaches the zoo while the wheel stands empty does not bring.
bool SpinAndWinLayer::CanSpinTheWheel() const {
    return state == State::Ready && GetMainLayer()->SpinAndWinSpinsCount >= 1 && HasRewardsSetup();
}

void SpinAndWinLayer::SetupRewards() {
    const MainLayer& zoo = *GetMainLayer();
    std::vector<WheelPrize> pool = PrizeWheel::DrawPrizePool({.fossilStones = zoo.IsAssembleFossilStoneAllowed(),
                                                              .stoneParts = zoo.FossilStoneAssembleTutorialDone,
                                                              .memoryGame = zoo.IsMythicalMemoryGameAllowed()});
    // The pool in a random order.
    for (int segment = 0; segment < PrizeWheel::kSegmentCount; ++segment) {
        // Each pass takes one prize out, so the pool must hold at least `kSegmentCount` of them or
        // the last draws would have nothing to choose from.
        const auto drawn = pool.begin() + randomBelow(static_cast<int>(pool.size()));
        // Before `SetupReward`, which draws the amount and picks the picture by the prize.
        segments[segment].prize = *drawn;
        pool.erase(drawn);
        SetupReward(segment);
    }
}

/// The icons pop in one after another.
void SpinAndWinLayer::SetupReward(int segment) {
    Segment& each = segments[segment];
    each.amount = PrizeWheel::DrawAmount(each.prize);
    // An icon is made once in a showing and given a new picture at each refill.
    if (!each.icon) each.icon = whileShown.AddPicture(LookOf(each.prize).picture, {}, {.z = kHubZ});
    each.icon->setPicture(LookOf(each.prize).picture);
    // A used icon may still carry the dimming of the reveal and the fade-out of the collection, so
    // its actions, scale, opacity and colour all start afresh.
    each.icon->stopAllActions();
    each.icon->setScale(0);
    each.icon->setOpacity(kOpaque);
    each.icon->setColor(kWhite);
    // Segment 0 starts at once and segment 7 after 0.7 seconds, so the last icon is in after 1.1
    // seconds.
    each.icon->runAction(
        act::sequence(act::delay(0.1f * static_cast<float>(segment)), act::backOut(act::scaleTo(0.4f, kIconScale))));
    PlaceRewardIcons();
}

void SpinAndWinLayer::ClearRewards() {
    // The icons stay for the next `SetupReward`; by now `OnCollectReward` has faded them out.
    for (Segment& each : segments) each.prize = WheelPrize::None;
}

// Acts only on a wheel that stands empty in `Ready`. In `PopIn` and `Collected`, `UpdateState`
// sees the new spin by itself, and a wheel with prizes on it needs no others.
void SpinAndWinLayer::OnSpinAcquired() {
    if (state != State::Ready || HasRewardsSetup()) return;
    SetState(State::PrizesPopIn);
    SetupRewards();
}

bool SpinAndWinLayer::IsPrizeOwed() const {
    return GetMainLayer()->SpinAndWinPrizeOwed != WheelPrize::None;
}

/// A prize that an earlier launch left owed stands under the pointer, to be shown as won once the prizes are in.
void SpinAndWinLayer::PlaceOwedPrize() {
    if (!IsPrizeOwed()) return;
    const MainLayer& zoo = *GetMainLayer();
    // `OnShow` has turned the wheel to 22.5 degrees, which puts the pointer at 270 - 22.5 = 247.5,
    // in the middle of segment 5 (225 to 270).
    wonSegment = PrizeWheel::SegmentUnderPointer(wheel->rotation());
    segments[wonSegment].prize = zoo.SpinAndWinPrizeOwed;
    SetupReward(wonSegment);
    // After `SetupReward`, which draws an amount of its own; the other way round the player would
    // get that one instead of the amount owed.
    segments[wonSegment].amount = zoo.SpinAndWinPrizeOwedAmount;
}

void SpinAndWinLayer::HideCloseButton() {
    // So that an animation still running can't go on with the hidden button.
    closeButton->stopAllActions();
    closeButton->setVisible(false);
}

/// The won segment was chosen as the spin began.
void SpinAndWinLayer::OnWheelStopped() {
    SetState(State::Revealing);
    // `wonSegment` is -1 until a win is chosen or an owed prize is placed, and mustn't be so here.
    const Segment& won = segments[wonSegment];
    rewardIcon->setPicture(LookOf(won.prize).picture);
    rewardText->setText(PrizeWheel::PrizeText(won.prize, won.amount));

    // `OnCollectReward` tints these back to white, while the icons get their colour back in
    // `SetupReward`.
    for (Node* part : {wheel, hub, pointer}) part->setColor(kDimmed);
    for (const Segment& each : segments) each.icon->setColor(kDimmed);

    glow->setRotation(0);
    // The last collection faded the glow to nothing without hiding it, so a second win needs the
    // opacity back.
    glow->setOpacity(kOpaque);
    glow->setVisible(true);
    PopIn(glow, 1, kRevealSeconds);
    rewardIcon->setVisible(true);
    // `Revealing` lasts until this action ends.
    PopIn(rewardIcon, 1, kRevealSeconds);
    // The list names its type because it mixes sprites and labels, from which none can be deduced.
    for (Node* part : std::initializer_list<Node*>{rewardPlate, rewardTitle, rewardTextPlate, rewardText})
        FadeInFromNothing(part);
    PlaySound("reward_ready");
}

void SpinAndWinLayer::MenuCallback(Node* sender) {
    switch (TappedTag(sender)) {
    case ButtonTag::WatchVideo:
        // The spin isn't given here but in `HandleVideoAdDidHide`, once the video has gone.
        ShowVideoAd();
        if (!GetMainLayer()->FirstSpinAndWinDone) LogItemEvent("first_spinandwin", "yes");
        break;
    case ButtonTag::Collect:
        // The first tap leaves `Won`, so a second one on the same icon pays nothing.
        if (state == State::Won) OnCollectReward();
        break;
    default: break;
    }
    OverlayLayer::MenuCallback(sender);
}

void SpinAndWinLayer::OnClose() {
    // The counterpart of the "yes" in `MenuCallback`, for a player who closes the screen without
    // having claimed a spin in this showing.
    if (!GetMainLayer()->FirstSpinAndWinDone && !claimedInThisShowing) LogItemEvent("first_spinandwin", "no");
}

void SpinAndWinLayer::OnCollectReward() {
    // Comes first, so that the prize can't be collected again while it is being paid.
    SetState(State::Collected);
    ShowCloseButton();
    UpdateClaimSpinMenuItem();

    MainLayer& zoo = *GetMainLayer();
    const Segment& won = segments[wonSegment];
    // `PayReward` credits the zoo as this argument is evaluated, and the text it returns rises
    // from the place of the icon.
    zoo.SpawnItemCollect(this, rewardIcon->position(), PayReward(won), LookOf(won.prize).risingIcon);
    // In the frame of the payment, so that a save holds either the prize owed or the prize paid.
    zoo.SpinAndWinPrizeOwed = WheelPrize::None;
    zoo.SpinAndWinPrizeOwedAmount = 0;

    SetNodesVisible({message, rewardIcon, rewardPlate, rewardTitle, rewardTextPlate, rewardText}, false);
    for (Node* part : {wheel, hub, pointer}) part->runAction(act::tintTo(kFadeBackSeconds, kWhite));
    glow->runAction(act::fadeOut(kFadeBackSeconds));
    // The icons are faded rather than removed, as the next refill uses them again.
    for (const Segment& each : segments) each.icon->runAction(act::fadeOut(kFadeBackSeconds));
    PlaySound("collect_reward");
}

// The amount means hours of production for cash and a number of items for the rest. Returns the
// text to show for the payment, which is empty for `None`.
std::string SpinAndWinLayer::PayReward(const Segment& won) {
    MainLayer& zoo = *GetMainLayer();
    switch (won.prize) {
    case WheelPrize::Cash:
        // What the zoo makes now, not what it made when the wheel stopped.
        cashReward = zoo.GetCashProductionPerTime(int64_t{won.amount} * kSecondsPerHour);
        zoo.AddCash(cashReward);
        zoo.OnCashChanged();
        return CashText(cashReward);
    case WheelPrize::Gems: zoo.AddGems(won.amount, true); break;
    case WheelPrize::Pawboxes: zoo.AcquirePawbox(won.amount, "spinandwin"); break;
    case WheelPrize::FossilCoins: zoo.AddFossilCoins(won.amount); break;
    case WheelPrize::MythicalCoins: zoo.AddMythicalCoins(won.amount); break;
    case WheelPrize::StoneParts: zoo.AcquireFossilStonePartItems(won.amount); break;
    case WheelPrize::None: return {};
    }
    return fmt::format("+{}", won.amount);
}

void SpinAndWinLayer::HandleVideoAdDidHide() {
    OverlayLayer::HandleVideoAdDidHide();
    MainLayer& zoo = *GetMainLayer();
    // The spin and the next free time are set before the labels are updated and `OnSpinAcquired`
    // is called, as these read them from the zoo.
    zoo.AcquireSpinAndWinSpins(1);
    zoo.SetNextFreeSpinAndWinTime(true, false);
    UpdateSpinsLabel();
    UpdateFreeSpinInfo();
    zoo.SpawnItemCollect(this, claimButton->position(), "+1", "icon_spin.png");
    OnSpinAcquired();
    pendingAppEvent = "VideoAd - claim spin";
    // Keeps `OnClose` from logging a "no" for this showing.
    claimedInThisShowing = true;
    PlaySound("claim_spin");
}

void SpinAndWinLayer::ShowMessage(std::string_view text) {
    message->setText(text);
    message->setVisible(true);
    // A slide still running from the message before would pull against the new one.
    message->stopAllActions();
    // Starts a full width to the left of 0 and slides in from there. The text has to be set by
    // now, as the width depends on it.
    message->setPositionX(-ScaledWidth(message));
    message->runAction(act::elasticOut(act::moveTo(1.1f, {FromCentre(kMessageX, 0).x, message->position().y})));
}

void SpinAndWinLayer::UpdateSpinsLabel() {
    const int spins = GetMainLayer()->SpinAndWinSpinsCount;
    spinsText->setText(spins == 1 ? "1 spin" : fmt::format("{} spins", spins));
}

bool SpinAndWinLayer::IsFreeSpinDue() const {
    // At the very second of the next free spin it isn't due yet.
    return Dates::GetTimeIntervalSinceOSRefDate() > GetMainLayer()->NextFreeSpinAndWinTime;
}

void SpinAndWinLayer::UpdateFreeSpinDisplay() {
    const bool due = IsFreeSpinDue();
    // The countdown is visible exactly while no spin is due, so the two being equal means that the
    // display is out of date, whichever way the change went.
    if (due == countdown->isVisible()) UpdateFreeSpinInfo();
    if (!due) return UpdateFreeSpinTimeLabel();
    // While a spin is due the button also follows whether a video can be shown, and is touched
    // only when that changes.
    if (claimButton->isEnabled() != AdManager::Instance().CanShowVideoAd())
        claimButton->setEnabled(!claimButton->isEnabled());
}

void SpinAndWinLayer::UpdateFreeSpinInfo() {
    const bool due = IsFreeSpinDue();
    claimText->setVisible(due);
    SetNodesVisible({countdownCaption, countdown}, !due);
    if (due) {
        // A pulse already running is left alone, so that a repeated call doesn't start it over.
        if (!claimPlate->hasRunningActions()) {
            claimPlate->setScale(1);
            Pulse(claimPlate, 1.05f, 1, 0.3f);
        }
    } else {
        claimPlate->stopAllActions();
        // The pulse may have been stopped part of the way to 1.05.
        claimPlate->setScale(1);
        UpdateFreeSpinTimeLabel();
    }
    UpdateClaimSpinMenuItem();
}

void SpinAndWinLayer::UpdateFreeSpinTimeLabel() {
    const double wait = GetMainLayer()->NextFreeSpinAndWinTime - Dates::GetTimeIntervalSinceOSRefDate();
    // A clock that was set far back makes a wait that no int holds.
    if (shownCountdownSeconds.ChangeTo(std::floor(wait))) countdown->setText(PrizeWheel::CountdownText(wait));
}

void SpinAndWinLayer::UpdateClaimSpinMenuItem() {
    // Goes by the time alone; while the spin is due, `UpdateFreeSpinDisplay` corrects the button
    // in the next frame if there is no video to show.
    claimButton->setEnabled(IsFreeSpinDue());
}

} // namespace verdantia
