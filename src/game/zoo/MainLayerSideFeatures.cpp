/*
 * Decides when the two mini-games are open, fills the fossil stacks by time or by purchase, and
 * sets when the wheel and the memory game are next free. Both free plays share Schedule, which can
 * order a local notification and returns the due time for the caller to store.
 */
#include "framework/app/Dates.h"
#include "framework/services/LocalPushNotificationManager.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

namespace {

/// A mini-game that becomes free again after a wait.
struct FreePlay {
    int shortDelay;
    int delay;
    const char* notification;
    const char* text;
};

constexpr FreePlay kFreeSpin{.shortDelay = 180,
                             .delay = 12 * kSecondsPerHour,
                             .notification = MainLayer::kSpinAndWinNotification,
                             .text = "Spin the wheel and earn great rewards!"};

constexpr FreePlay kFreeMemoryGame{.shortDelay = kSecondsPerHour,
                                   .delay = 6 * kSecondsPerHour,
                                   .notification = MainLayer::kMemoryGameNotification,
                                   .text = "Play the memory game and unlock mythical animals!"};

/// Returns the time at which it is due.
double Schedule(const FreePlay& play, bool notify, bool shortDelay) {
    const int delay = shortDelay ? play.shortDelay : play.delay;
    if (notify) LocalPushNotificationManager::Instance().ScheduleNotification(play.notification, play.text, delay);
    // The notification gets a relative delay, the caller an absolute time on the same clock as
    // Dates. A short wait for the wheel begun at 1000 is due at 1180.
    return Dates::GetTimeIntervalSinceOSRefDate() + delay;
}

} // namespace

bool MainLayer::IsAssembleFossilStoneAllowed() const {
    // The game closes again once there is no extinct animal left to unlock.
    return AnimalPlotsUnlocked >= kPlotsForFossilStones && !IsAllNonRegularAnimalsUnlocked(AnimalKind::Extinct);
}

bool MainLayer::IsMythicalMemoryGameAllowed() const {
    return AnimalPlotsUnlocked >= kPlotsForMemoryGame && !IsAllNonRegularAnimalsUnlocked(AnimalKind::Mythical);
}

void MainLayer::UpdateFossilStonePartItems(double seconds) {
    // The refill returns how many parts it added, and these are passed on so that an open assembly
    // screen follows along.
    for (int stack = 0; stack < kFossilStackCount; ++stack)
        OnFossilStonePartsAdded(stack, RefillFossilStack(stack, seconds));
}

void MainLayer::AcquireFossilStonePartItem(int stack, bool free) {
    // A full stack is turned down before any gems are taken, so no part is paid for without being
    // added.
    if (FossilStonePartItemsOnStack[stack] >= kFossilStackSize) return;
    if (!free) SubGems(kFossilPartGemPrice, "fossil_stone_item");
    ++FossilStonePartItemsOnStack[stack];
}

void MainLayer::SetNextFreeSpinAndWinTime(bool notify, bool shortDelay) {
    NextFreeSpinAndWinTime = Schedule(kFreeSpin, notify, shortDelay);
}

void MainLayer::SetNextFreeMythicalMemGameTime(bool notify, bool shortDelay) {
    NextFreeMythicalMemGameTime = Schedule(kFreeMemoryGame, notify, shortDelay);
}

} // namespace verdantia
