// The board of the memory game: dealing, turning, taking a pair and shuffling.
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "framework/ui/Animations.h"
#include "game/app/GameManager.h"
#include "game/screens/minigames/MythicalMemoryGameLayer.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace verdantia {
namespace {

constexpr std::string_view kCardBack = "ui_memgame_card_back.png";
constexpr std::string_view kCardFront = "ui_memgame_card_front.png";
// Cards lie one layer below their icons, so an icon shows on top of its own card.
constexpr int kCardZ = 66;
constexpr int kIconZ = 67;
/// The two cards of a pair, and their icons, over all others.
constexpr int kPairZ = 68;
constexpr int kRingZ = 73;
constexpr int kGlowZ = 72;
constexpr float kIconRise = 6;

// How long two cards that differ stay open. OnTouchBegan takes no card while this runs.
constexpr float kFlipBackSeconds = 0.7f;
// In journeys per second: the two cards meet after a third of a second.
constexpr float kPairSpeed = 3;
constexpr float kShuffleSpeed = 5;
constexpr float kShuffleSettleSeconds = 0.1f;
constexpr int kShufflePasses = 5;

// Pictures count from 0 and the image files from 01, so picture 0 is icon01 and picture 21 is
// icon22.
std::string IconName(int picture) {
    return fmt::format("ui_memgame_card_icon{:02}.png", picture + 1);
}

// Card and icon are separate sprites, so they have to be moved together; the icon sits a little
// above the middle of the card.
void PlaceCard(Sprite* card, Sprite* icon, Vec2 position) {
    card->setPosition(position);
    icon->setPosition(position + Units(0, kIconRise));
}

} // namespace

/// Twelve of the pictures, each twice, in random cells.
void MythicalMemoryGameLayer::SetupCards() {
    // A picture is taken out of the list once drawn, so no two pairs share one. This needs at
    // least kPairCount pictures.
    std::vector<int> pictures(kPictureCount);
    std::iota(pictures.begin(), pictures.end(), 0);
    std::vector<int> deal;
    for (int pair = 0; pair < kPairCount; ++pair) {
        const auto drawn = pictures.begin() + randomBelow(static_cast<int>(pictures.size()));
        deal.insert(deal.end(), 2, *drawn);
        pictures.erase(drawn);
    }

    GameManager& manager = sharedGameManager();
    for (int index = 0; index < kCellCount; ++index) {
        Cell& cell = cells[index];
        // The card drawn leaves the deal, which therefore has to hold at least one card for each
        // cell, or the draw would come from an empty list.
        const auto drawn = deal.begin() + randomBelow(static_cast<int>(deal.size()));
        cell.picture = *drawn;
        deal.erase(drawn);
        cell.state = CardState::FaceDown;

        // Not the builders: a deal can come while the app is in the background, where they would load pictures.
        if (cell.card)
            manager.SpriteSetTexture(cell.card, kCardBack);
        else
            cell.card = addChild(manager.SpriteCreate(kCardBack), kCardZ);
        if (cell.icon)
            manager.SpriteSetTexture(cell.icon, IconName(cell.picture));
        else
            cell.icon = addChild(manager.SpriteCreate(IconName(cell.picture)), kIconZ);

        // Sprites kept from an earlier game may still be scaled or in the middle of an action.
        for (Sprite* part : {cell.card, cell.icon}) {
            part->stopAllActions();
            part->setScale(1);
        }
        cell.card->setVisible(true);
        cell.icon->setVisible(false);
        PlaceCard(cell.card, cell.icon, GetCellPosition(index));
        // A card that was taken as part of a pair had been raised above the others.
        cell.card->setZOrder(kCardZ);
        cell.icon->setZOrder(kIconZ);
    }
}

/// Each card unfolds from a line, across or down.
void MythicalMemoryGameLayer::PopInCards() {
    // Needs the sprites that SetupCards makes, so it has to run after it.
    for (const Cell& cell : cells) {
        // The draw gives 0 to 99, so 49 values in 100 start at full width without height, and the
        // other 51 at full height without width.
        if (randomBelow(100) <= 48)
            cell.card->setScale(1, 0);
        else
            cell.card->setScale(0, 1);
        cell.card->runAction(act::backOut(act::scaleTo(0.3f, 1)));
    }
}

// Gives the index of the cell whose card lies under the point, or -1. Cells whose card has been
// removed are passed over; the state of the card is left to OnCardTouched.
int MythicalMemoryGameLayer::FindCardAt(Vec2 point) const {
    for (int index = 0; index < kCellCount; ++index) {
        const Sprite* card = cells[index].card;
        if (card && GameManagerBase::Instance().IsPointInSprite(point, card, true, false)) return index;
    }
    return -1;
}

// Turns a face-down card and, when it is the second one open, judges the two. The card must be
// turned before the count, since the count looks at the states on the board.
void MythicalMemoryGameLayer::OnCardTouched(int cell) {
    if (cells[cell].state != CardState::FaceDown) {
        PlaySound("disabled");
        return;
    }
    ToggleCardFlipState(cell);
    if (IsTwoCardsFlipped()) {
        // A try is two cards turned, not one touch.
        ++tries;
        if (IsFlippedCardPairTheSame()) {
            FlippedCardPairDone();
        } else {
            flipBackCountdown = kFlipBackSeconds;
            // The next pair pays a single coin again.
            streak = 0;
        }
    }
    PlaySound("tap_card");
}

// Expects a card that is face-up or face-down. Anything else would take the second branch and come
// back into play as a face-down card.
void MythicalMemoryGameLayer::ToggleCardFlipState(int index) {
    Cell& cell = cells[index];
    GameManager& manager = sharedGameManager();
    if (cell.state == CardState::FaceDown) {
        cell.state = CardState::FaceUp;
        manager.SpriteSetTexture(cell.card, kCardFront);
        cell.icon->setVisible(true);
        for (Sprite* part : {cell.card, cell.icon}) {
            part->stopAllActions();
            part->setScale(0.5f);
            part->runAction(act::backOut(act::scaleTo(0.3f, 1)));
        }
    } else {
        cell.state = CardState::FaceDown;
        manager.SpriteSetTexture(cell.card, kCardBack);
        cell.icon->setVisible(false);
        Bump(cell.card, 1.2f, 1, 1);
    }
}

// At most two cards are open at a time: a matching pair changes to Pairing at once, and a pair
// that differs blocks further touches until it has been turned back.
bool MythicalMemoryGameLayer::IsTwoCardsFlipped() const {
    return std::ranges::count(cells, CardState::FaceUp, &Cell::state) == 2;
}

// Compares the first two open cards in cell order, and is false when fewer than two are open.
bool MythicalMemoryGameLayer::IsFlippedCardPairTheSame() const {
    int first = -1;
    for (const Cell& cell : cells) {
        if (cell.state != CardState::FaceUp) continue;
        if (first >= 0) return cell.picture == first;
        first = cell.picture;
    }
    return false;
}

// Cells emptied by SettleShuffle count here too, which relies on a default Cell having the state
// Gone.
bool MythicalMemoryGameLayer::IsBoardCleared() const {
    return std::ranges::all_of(cells, [](const Cell& cell) { return cell.state == CardState::Gone; });
}

/// The two cards swell and move towards each other.
void MythicalMemoryGameLayer::FlippedCardPairDone() {
    std::array<Vec2, 2> ends;
    int taken = 0;
    for (int index = 0; index < kCellCount && taken < 2; ++index) {
        Cell& cell = cells[index];
        if (cell.state != CardState::FaceUp) continue;
        // No longer FaceUp, so the pair is neither counted as open nor turned back.
        cell.state = CardState::Pairing;
        ends[taken] = GetCellPosition(index);
        for (Sprite* part : {cell.card, cell.icon}) {
            part->stopAllActions();
            part->runAction(act::elasticOut(act::scaleTo(1, 1.2f), 0.3f));
        }
        // The first card and icon get layers 68 and 69, the second 70 and 71. The pair thus
        // overlaps cleanly as it meets, and stays below the glow at 72 and the ring at 73.
        cell.card->setZOrder(kPairZ + 2 * taken);
        cell.icon->setZOrder(kPairZ + 2 * taken + 1);
        ++taken;
    }
    meetingPoint = mix(ends[0], ends[1], 0.5f);
    pairProgress = 0;
    // Has to come before CreditPair, because entering this state raises pairsFound and streak,
    // from which the coins are worked out.
    SetState(GameState::PairFound);
    CreditPair();
}

/// Each pair in a row without a miss pays two coins more than the one before, and the last pair the bonus for all. They
/// count from the match, so that a save before the coins land, or before the game is over, holds them.
void MythicalMemoryGameLayer::CreditPair() {
    MainLayer& zoo = *GetMainLayer();
    // A streak of 1 pays 1 coin, 2 pays 3 and 3 pays 5.
    pairCoins = 2 * streak - 1;
    zoo.AddMythicalCoins(pairCoins);
    coinsCollected += pairCoins;
    // The coins are already in the total, so the counter holds them back until they land.
    coinsFlying += pairCoins;
    if (pairsFound < kPairCount) return;
    zoo.AddScore(kAllPairsScore, false);
    zoo.IncrementAchievement(Achievement::FindAllPairs, 1);
}

// Moves the pair to its meeting point, lets it shrink away and then picks the next state.
void MythicalMemoryGameLayer::UpdatePair(float dt) {
    if (pairProgress < 1) {
        pairProgress += kPairSpeed * dt;
        // Progress stays at 1 from here on, so the pair is paid only once.
        if (pairProgress >= 1) {
            pairProgress = 1;
            PayPair();
        }
    }
    for (int index = 0; index < kCellCount; ++index) {
        Cell& cell = cells[index];
        if (cell.state != CardState::Pairing) continue;
        PlaceCard(cell.card, cell.icon, mix(GetCellPosition(index), meetingPoint, pairProgress));
        if (pairProgress < 1) continue;
        // The cards now shrink for 0.2 seconds; RemoveGoneCards waits for that action before it
        // removes them.
        cell.state = CardState::Gone;
        for (Sprite* part : {cell.card, cell.icon}) {
            part->stopAllActions();
            part->runAction(act::scaleTo(0.2f, 0));
        }
    }
    // True only in the frame in which the last sprite of the pair goes, so the state changes once.
    if (!RemoveGoneCards()) return;

    // The end of the game comes before a pending shuffle. The time may have run out while the pair
    // was leaving, which UpdateClock leaves to be settled here.
    if (IsBoardCleared() || timeLeft <= 0) {
        StopTickTockSound();
        SetState(GameState::GameOver);
        if (timeLeft <= 0) PlaySound("timeout");
    } else if (shufflePending) {
        // The clock stands still during a shuffle, so its ticking stops too. UpdateClock starts it
        // again afterwards if little time is left.
        StopTickTockSound();
        SetState(GameState::Shuffling);
    } else {
        SetState(GameState::Playing);
    }
}

/// Shows the coins that the pair has already paid fly to the counter.
void MythicalMemoryGameLayer::PayPair() {
    MainLayer& zoo = *GetMainLayer();
    // What the streak added to the single coin of a plain pair: for 3 coins the text is "+2", and
    // for 1 coin there is none.
    const int bonus = pairCoins - 1;
    if (bonus > 0) zoo.SpawnItemCollect(this, meetingPoint, fmt::format("+{}", bonus), "icon_mythical_coin.png");
    const Vec2 counter = coinIcon->position() + Vec2{HalfWidth(coinIcon), 0};
    zoo.SpawnMythicalCoinCollector(meetingPoint, counter, this, pairCoins);

    // Effects of the pair before may still be there, and the pointers to them are about to be
    // overwritten.
    RemoveEffects(true);
    ring = AddPicture("fx_ring.png", meetingPoint, {.scale = 1.1f, .color = {197, 182, 128}, .z = kRingZ});
    glow = AddPicture("particle.png", meetingPoint, {.scale = 8, .color = {239, 227, 188}, .z = kGlowZ});
    // The hide at the end is the sign by which RemoveEffects knows that an effect is over.
    for (Sprite* effect : {ring, glow}) effect->runAction(act::sequence(act::fadeOut(0.2f), act::hide()));
    PlaySound("card_match");
}

/// For a game that ends before its last pair has gone: the pair goes at once, and counts for the result.
void MythicalMemoryGameLayer::TakePairAtOnce() {
    // At full progress UpdatePair has already called PayPair, and a second call would send the
    // coins to the counter twice.
    if (pairProgress < 1) {
        pairProgress = 1;
        PayPair();
    }
    for (Cell& cell : cells) {
        // Being Gone is enough for IsBoardCleared to see a last pair as found; the sprites are
        // hidden with the result.
        if (cell.state == CardState::Pairing) cell.state = CardState::Gone;
    }
}

// Removes the sprites of taken cards whose shrinking has ended. True means that this call removed
// something and that no card is still on its way out, so a board with nothing to remove gives
// false.
bool MythicalMemoryGameLayer::RemoveGoneCards() {
    bool removed = false;
    for (Cell& cell : cells) {
        if (cell.state != CardState::Gone || !cell.card || cell.card->hasRunningActions()) continue;
        removeAndForget(cell.card);
        removeAndForget(cell.icon);
        removed = true;
    }
    // Both cards of the pair shrink together, so both go in one frame; waiting for the last one is only a safeguard.
    const auto leaving = [](const Cell& cell) {
        return cell.state == CardState::Pairing || (cell.state == CardState::Gone && cell.card);
    };
    return removed && std::ranges::none_of(cells, leaving);
}

/// Starts a pass that takes every face-down card to another cell, which may be one that a pair has left.
void MythicalMemoryGameLayer::ShuffleCards() {
    // Passes are counted as they start, so the count already includes the one that is running.
    ++shufflePasses;
    shuffleProgress = 0;
    shuffleSettling = false;
    std::array<bool, kCellCount> taken{};
    for (int index = 0; index < kCellCount; ++index) {
        Cell& cell = cells[index];
        if (cell.state != CardState::FaceDown) continue;
        int destination = index;
        // Draws until a cell is neither the card's own nor promised to another card. This needs
        // spare cells: the first shuffle comes after three pairs, with 18 cards left for 24 cells,
        // so even the last card has a choice. On a full board the last card could be left with
        // only its own cell, and the loop would not end.
        while (destination == index || taken[destination]) {
            const int row = randomBelow(kRows);
            const int column = randomBelow(kColumns);
            destination = row * kColumns + column;
        }
        cell.destination = destination;
        taken[destination] = true;
    }
    PlaySound("shuffle");
}

// Works in two phases that share shuffleProgress: first as the fraction of the way travelled, then
// as the seconds rested at the new places.
void MythicalMemoryGameLayer::UpdateShuffle(float dt) {
    if (!shuffleSettling) {
        shuffleProgress += kShuffleSpeed * dt;
        const bool arrived = shuffleProgress >= 1;
        for (int index = 0; index < kCellCount; ++index) {
            // Only the sprites move here; the cells keep their cards until SettleShuffle.
            const Cell& cell = cells[index];
            if (cell.state != CardState::FaceDown) continue;
            const Vec2 to = GetCellPosition(cell.destination);
            // On arrival the exact place is used, as progress may have gone past 1.
            PlaceCard(cell.card, cell.icon, arrived ? to : mix(GetCellPosition(index), to, shuffleProgress));
        }
        if (arrived) {
            shuffleSettling = true;
            shuffleProgress = 0;
        }
        return;
    }

    shuffleProgress += dt;
    if (shuffleProgress < kShuffleSettleSeconds) return;
    // The next pass starts from the cells, so they have to match the places of the sprites before
    // ShuffleCards runs again.
    SettleShuffle();
    if (shufflePasses >= kShufflePasses)
        SetState(GameState::Playing);
    else
        ShuffleCards();
}

/// The moved cards take their new cells; every other cell is empty.
void MythicalMemoryGameLayer::SettleShuffle() {
    // Filled apart from the old board, since one card's destination is often the cell of another
    // that has not been moved yet.
    std::array<Cell, kCellCount> settled{};
    for (const Cell& cell : cells) {
        // Cells in other states are dropped along with their pointers, so their sprites must be
        // gone by now. UpdatePair sees to that by starting a shuffle only after RemoveGoneCards
        // has succeeded.
        if (cell.state != CardState::FaceDown) continue;
        settled[cell.destination] = {
            .state = CardState::FaceDown, .picture = cell.picture, .card = cell.card, .icon = cell.icon};
    }
    cells = settled;
}

void MythicalMemoryGameLayer::FlipBackCards(float dt) {
    // Zero or less means that no cards are waiting to be turned back.
    if (flipBackCountdown <= 0) return;
    flipBackCountdown -= dt;
    if (flipBackCountdown > 0) return;
    for (int index = 0; index < kCellCount; ++index) {
        if (cells[index].state == CardState::FaceUp) ToggleCardFlipState(index);
    }
}

void MythicalMemoryGameLayer::HideAllCards() {
    for (const Cell& cell : cells) SetNodesVisible({cell.card, cell.icon}, false);
}

void MythicalMemoryGameLayer::RemoveAllCards() {
    // Removes the sprites and resets the cells, so the next SetupCards makes new ones instead of
    // reusing the old.
    for (Cell& cell : cells) {
        removeAndForget(cell.card);
        removeAndForget(cell.icon);
        cell = {};
    }
}

} // namespace verdantia
