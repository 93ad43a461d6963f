/*
 * Finds a place and a kind for new visitors and pays for the gifts they bring. `Visitors` holds
 * one entry per slot, null where the slot is free, and both the searches and the clean-up rely on
 * that. When a gift box opens, one of the pay methods credits the player and returns the text and
 * icon to show; a gift that cannot be used falls through to the next kind and in the end to cash.
 * During the gift intro the payment is a fixed sum of cash, so the intro must not end before the
 * payment.
 */
#include "engine/base/Random.h"
#include "framework/app/Analytics.h"
#include "framework/ui/Layout.h"
#include "game/actors/Visitor.h"
#include "game/app/BigNumberText.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

#include <algorithm>

namespace verdantia {
namespace {

/// The patch on which a visitor may stand, from the centre of the screen.
struct VisitorSlot {
    // Equal bounds pin a coordinate: the first slot stands at x = -164 every time.
    float left;
    float right;
    float bottom;
    float top;
    int z;
};

constexpr VisitorSlot kSlots[MainLayer::kVisitorSlotCount] = {
    {-164, -164, -258, -238, 18},
    {-20, -10, -612, -522, 37},
    {374, 380, -578, -558, 38},
    {634, 644, -590, -550, 39},
};

constexpr int kItemGiftPercent = 24;
// One draw from 0 to 99 picks the item: the first whose bound it is below and that the player can use.
constexpr int kSpinBound = 5;
constexpr int kGemBound = 15;
constexpr int kPawboxBound = 30;
constexpr int kFossilCoinBound = 45;
constexpr int kMythicalCoinBound = 60;

// The largest number `PayStonePartsGift` can draw; the two must change together.
constexpr int kMostStoneParts = 4;
constexpr uint64_t kFirstGiftCash = 10000;
constexpr uint64_t kEmptyZooGiftCash = 1000;
constexpr int kScorePerGift = 60;

std::string Plus(int count) {
    return fmt::format("+{}", count);
}

} // namespace

// Each full pair of unlocked plots allows one visitor: 5 plots allow 2. The number of slots is the
// upper limit.
int MainLayer::GetMaxVisitorsAllowed() const {
    return std::min(AnimalPlotsUnlocked / 2, kVisitorSlotCount);
}

// Returns a count, not a yes or no: 6 unlocked plots allow 3 visitors, so with one present the
// result is 2.
int MainLayer::IsSomeVisitorPlotFree() const {
    const auto present = std::ranges::count_if(Visitors, [](const Visitor* visitor) { return visitor != nullptr; });
    return GetMaxVisitorsAllowed() - static_cast<int>(present);
}

// Draws until it hits a free slot, so at least one must be free or the loop never ends. Check with
// `IsSomeVisitorPlotFree` first.
int MainLayer::GetVisitorFreePlot() const {
    int slot = randomBelow(kVisitorSlotCount);
    while (Visitors[slot]) slot = randomBelow(kVisitorSlotCount);
    return slot;
}

int MainLayer::GetUnusedVisitorIndex() const {
    int kind = randomBelow(kVisitorKindCount);
    // Captures `kind` by reference so that each new draw is the one tested. The loop needs a kind
    // that no present visitor has.
    const auto hasKind = [&kind](const Visitor* visitor) { return visitor && visitor->Kind == kind; };
    while (std::ranges::any_of(Visitors, hasKind)) kind = randomBelow(kVisitorKindCount);
    return kind;
}

// `slot` must be a valid index; unlike `GetVisitorPlotZOrder`, this does not check it.
Vec2 MainLayer::GetVisitorPlotPosition(int slot) {
    const float x = randomBetween(kSlots[slot].left, kSlots[slot].right);
    const float y = randomBetween(kSlots[slot].bottom, kSlots[slot].top);
    return FromCentre(x, y);
}

int MainLayer::GetVisitorPlotZOrder(int slot) {
    return slot >= 0 && slot < kVisitorSlotCount ? kSlots[slot].z : -1;
}

bool MainLayer::IsOpeningVisitorGiftBox() const {
    return std::ranges::any_of(Visitors, [](const Visitor* visitor) { return visitor && visitor->IsInCollectGift(); });
}

void MainLayer::OnVisitorHide(Visitor* visitor) {
    if (visitor->HasGift(true)) EndVisitorGiftIntro();
    visitor->Release();
    visitor->removeFromParent();
    // The slot lets go of the visitor only after the last call on it.
    for (Ref<Visitor>& slot : Visitors) {
        if (slot.get() == visitor) slot = nullptr;
    }
}

void MainLayer::RemoveVisitors() {
    // `OnVisitorHide` empties entries during this loop, which is fine because it sets them to null
    // and removes none.
    for (Visitor* visitor : Visitors) {
        if (visitor) OnVisitorHide(visitor);
    }
}

void MainLayer::EndVisitorGiftIntro() {
    // Both a leaving visitor and an opened gift end the intro; clearing the flag here makes the
    // second call do nothing.
    if (!std::exchange(VisitorGiftIntroActive, false)) return;
    HideMessageBubble();
    HideHand(Hint::VisitorGift);
}

void MainLayer::OnVisitorGiftBoxOpen(Vec2 point) {
    // 24 gifts in 100 are items, the rest cash. In the intro it is cash whatever the draw.
    const bool isItem = randomBelow(100) < kItemGiftPercent && !VisitorGiftIntroActive;
    const PaidGift gift = isItem ? PayItemGift() : PayCashGift();
    SpawnItemCollect(this, point + Units(0, 80), gift.text, gift.icon);
    ThrowGiftConfetti(point);

    // Must come before the flag is cleared. An intro that ends because its visitor left is not
    // marked as done.
    if (VisitorGiftIntroActive) VisitorsGiftIntroDone = true;
    EndVisitorGiftIntro();
    IncrementAchievement(Achievement::VisitorGifts, 1);
    AddScore(kScorePerGift, false);
    LogEvent("visitor_gift_open");
}

MainLayer::PaidGift MainLayer::PayItemGift() {
    // A single draw serves all the tests, so a closed gift passes its share on. A draw of 3 gives
    // a gem if spins are not open yet. A draw of 35 with fossil coins closed is also below 60 and
    // gives mythical coins, or stone parts if those are closed too.
    const int draw = randomBelow(100);
    if (draw < kSpinBound && IsSpinAndWinAllowed() && FirstSpinAndWinDone) {
        AcquireSpinAndWinSpins(1);
        return {Plus(1), "icon_spin.png"};
    }
    if (draw < kGemBound) {
        AddGems(1, true);
        return {Plus(1), "icon_gem.png"};
    }
    if (draw < kPawboxBound) {
        AcquirePawbox(true, "visitor");
        return {Plus(1), "icon_pawbox.png"};
    }
    // Coins come only once the game that spends them is open.
    if (draw < kFossilCoinBound && AnimalPlotsUnlocked >= kPlotsForFossilStones &&
        !IsAllNonRegularAnimalsUnlocked(AnimalKind::Extinct)) {
        const int coins = 1 + randomBelow(2);
        AddFossilCoins(coins);
        return {Plus(coins), "icon_fossil_coin.png"};
    }
    if (draw < kMythicalCoinBound && AnimalPlotsUnlocked >= kPlotsForMemoryGame &&
        !IsAllNonRegularAnimalsUnlocked(AnimalKind::Mythical)) {
        const int coins = 1 + randomBelow(2);
        AddMythicalCoins(coins);
        return {Plus(coins), "icon_mythical_coin.png"};
    }
    return PayStonePartsGift();
}

MainLayer::PaidGift MainLayer::PayStonePartsGift() {
    // The draw below gives 2 to 4 parts, so with room for only 3 it might not fit, and cash is
    // paid instead.
    if (GetFossilStonePartItemsCountToMax() < kMostStoneParts) return PayCashGift();
    const int parts = 2 + randomBelow(3);
    AcquireFossilStonePartItems(parts);
    return {Plus(parts), "icon_fossil_stone.png"};
}

MainLayer::PaidGift MainLayer::PayCashGift() {
    BigNumber cash =
        VisitorGiftIntroActive ? BigNumber(kFirstGiftCash) : GetCashProductionPerTime(20 + randomBelow(21));
    // A zoo that produces nothing would otherwise give a gift of zero.
    if (cash.IsZero()) cash = kEmptyZooGiftCash;
    AddCash(cash);
    OnCashChanged();
    return {CashText(cash), "hud_stats_cash.png"};
}

void MainLayer::ThrowGiftConfetti(Vec2 from, Node* parent) {
    // Throws 13 drops, one every 5 degrees from 60 to 120.
    for (int angle = 60; angle <= 120; angle += 5) {
        const float dx = randomBetween(-20, 20);
        const float dy = randomBetween(-20, 20);
        // Shifts each drop by up to 5 degrees either way, so the fan spans 55 to 125.
        const auto scattered = static_cast<float>(angle + randomBelow(11) - 5);
        // The ground lies 210 to 270 units below the start, different for each drop.
        const float groundY = from.y + Units(randomBetween(-30, 30) - 240);
        SpawnConfettiDrop(from + Units(dx, dy), scattered, groundY, 1.5f, parent);
    }
}

} // namespace verdantia
