/*
 * Runs one button of the side strip from its tag. The tag picks the picture once in init, and in
 * each update it picks the game state that is polled. That state ends in SetNotified, which adds
 * or drops the warning badge, or in ShowFreeTurn, which swaps the badge for a countdown. As both
 * run every frame, the Create methods do nothing when their nodes already exist.
 */
#include "game/zoo/SideHUDContentItem.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "game/app/GameManager.h"
#include "game/zoo/Countdown.h"
#include "game/zoo/MainLayer.h"

#include <cmath>

namespace verdantia {

namespace {

constexpr int kIconZ = 63;
constexpr int kBadgeZ = 66;
constexpr int kCountdownZ = 67;
constexpr Color kCountdownYellow{254, 203, 26};

// The memory game has no case of its own and gets its picture from the default.
std::string_view PictureFor(ButtonTag id) {
    switch (id) {
    case ButtonTag::SpinAndWin: return "hud_spinandwin.png";
    case ButtonTag::DailyRewards: return "hud_dailyrewards.png";
    case ButtonTag::FossilGame: return "hud_fossil_coin.png";
    default: return "hud_mythical_coin.png";
    }
}

/// The game has not been tried yet, or every missing part of the stone is in stock.
bool IsFossilGameWaiting(const MainLayer& zoo) {
    if (!zoo.IsAssembleFossilStoneAllowed()) return false;
    if (!zoo.FossilStoneAssembleTutorialDone) return true;
    // One part that is neither placed nor in stock is enough for a no. A part already placed needs
    // no stock.
    for (int part = 0; part < FossilStones::kFossilStackCount; ++part) {
        if (!zoo.FossilStoneAssemblePartDone[part] && zoo.FossilStonePartItemsOnStack[part] == 0) return false;
    }
    return true;
}

} // namespace

void SideHUDContentItem::init() {
    ScrollableContentItem::init();
    IconSprite = AddPicture(PictureFor(TagOf(this)), {}, {.tag = TagOf(this), .z = kIconZ});
    scheduleUpdate();
}

void SideHUDContentItem::update(float dt) {
    // The test for a delay above zero comes first, so a badge whose delay has run out does not
    // start a second wobble.
    if (NotifyIcon && NotifyIconDelay > 0 && CountDown(NotifyIconDelay, dt)) StartNotifyWobble();

    const MainLayer& zoo = *GetMainLayer();
    const double now = Dates::GetTimeIntervalSinceOSRefDate();
    switch (TagOf(this)) {
    case ButtonTag::DailyRewards: SetNotified(zoo.HasNewDailyReward()); break;
    case ButtonTag::FossilGame: SetNotified(IsFossilGameWaiting(zoo)); break;
    case ButtonTag::SpinAndWin:
        // Spins in stock make the turn ready even when the free one is still ahead. The seconds
        // passed may then be positive, but ShowFreeTurn does not read them once the turn is ready.
        ShowFreeTurn(zoo.SpinAndWinSpinsCount > 0 || now > zoo.NextFreeSpinAndWinTime,
                     zoo.NextFreeSpinAndWinTime - now);
        break;
    case ButtonTag::MemoryGame:
        if (zoo.IsMythicalMemoryGameAllowed())
            ShowFreeTurn(now > zoo.NextFreeMythicalMemGameTime, zoo.NextFreeMythicalMemGameTime - now);
        break;
    default: break;
    }
}

void SideHUDContentItem::StartNotifyWobble() {
    // The rests are drawn once per badge and then repeat with the sequence. One round takes 0.8
    // seconds of movement plus both rests, so about 1.8 to 2.2 seconds.
    const float firstRest = randomBetween(0.5f, 0.7f);
    const float secondRest = randomBetween(0.5f, 0.7f);
    NotifyIcon->runAction(act::forever(act::sequence(
        act::scaleTo(0.1f, 1.9f), act::scaleTo(0.3f, 1.2f), act::delay(firstRest), act::rotateTo(0.1f, 30),
        act::rotateTo(0.2f, -30), act::rotateTo(0.1f, 0), act::delay(secondRest))));
}

void SideHUDContentItem::SetNotified(bool notified) {
    if (notified)
        CreateNotifyIcon();
    else
        ReleaseNotifyIcon();
}

void SideHUDContentItem::ShowFreeTurn(bool ready, double secondsLeft) {
    SetNotified(ready);
    if (ready) {
        ReleaseInfoLabel();
        return;
    }
    CreateInfoLabel();
    // Compares whole seconds, so the text is formatted about once a second and not every frame:
    // 89.9 and 89.1 both count as 89, and 88.9 is the next change.
    if (shownSeconds.ChangeTo(std::floor(secondsLeft)))
        InfoLabel->setText(TimeText::FormatTimeTextSingleDigit(static_cast<float>(secondsLeft)));
}

void SideHUDContentItem::CreateNotifyIcon() {
    // Without this return each frame would add another picture and draw a new delay, and the
    // wobble would keep being put off.
    if (NotifyIcon) return;
    NotifyIcon = AddPicture("hud_icon_warning.png", Units(30, -40), {.z = kBadgeZ});
    NotifyIconDelay = randomBetween(0.2f, 0.8f);
}

void SideHUDContentItem::ReleaseNotifyIcon() {
    removeAndForget(NotifyIcon);
}

void SideHUDContentItem::CreateInfoLabel() {
    if (InfoLabel) return;
    InfoLabelBack = AddPicture("hud_side_label.png", Units(0, -40), {.z = kBadgeZ});
    InfoLabel =
        AddLabel("1h 24m", InfoLabelBack->position(), {.scale = 0.5f, .color = kCountdownYellow, .z = kCountdownZ});
    // The new label still holds its placeholder text. Forgetting the last value makes the next
    // ChangeTo return true, even within the same second, so the real time gets written.
    shownSeconds = {};
}

void SideHUDContentItem::ReleaseInfoLabel() {
    removeAndForget(InfoLabelBack);
    removeAndForget(InfoLabel);
}

} // namespace verdantia
