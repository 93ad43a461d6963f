/*
 * Keeps the ranks and pieces of the animals, saves and loads them, and draws random pieces. Wild
 * animals have a rank, where -1 means locked, and four pieces that SetAnimalRank uses up. Extinct
 * and mythical ones have no rank: they are unlocked when all 25 bits of their plot's set are on.
 * For pawboxes, HasPawboxCandidate and DrawPawboxPiece must agree on which animals qualify, since
 * the draw repeats until it hits one. Drawing changes nothing; the caller hands the piece to
 * AcquireAnimalPiece.
 */
#include "game/rules/AnimalCollection.h"

#include "game/rules/FieldVisitor.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace verdantia {

namespace {

constexpr int kMythicalWarPointsPerHour = 5;

/// Each plot's first animal is the player's from the start.
constexpr int GetStartingRank(int slot) {
    return slot == 0 ? 0 : AnimalCollection::kLockedRank;
}

// Stops at the first animal that passes. A question about all animals is asked as the opposite of
// this one.
bool AnyWildAnimal(int plotCount, const auto& test) {
    for (int plot = 0; plot < plotCount; ++plot) {
        for (int slot = 0; slot < kWildSlotCount; ++slot) {
            if (test(plot, slot)) return true;
        }
    }
    return false;
}

/// A piece set is saved as one '0' or '1' for each piece, piece 0 first.
void VisitPieces(FieldVisitor& visit, const std::string& key, AnimalCollection::PieceSet& pieces) {
    // A bitset writes its highest bit first, so the text is turned round: with piece 0 alone
    // unlocked it becomes a '1' and 24 zeros.
    std::string text = pieces.to_string();
    std::reverse(text.begin(), text.end());
    visit.Encoded(key, text, std::string(pieces.size(), '0'), [&](const std::string& saved) {
        // A short text leaves the remaining pieces locked and extra characters are ignored. The
        // result tells whether the text was exactly one '0' or '1' for each piece.
        for (size_t piece = 0; piece < pieces.size(); ++piece)
            pieces[piece] = piece < saved.size() && saved[piece] == '1';
        return saved.size() == pieces.size() && saved.find_first_not_of("01") == std::string::npos;
    });
}

} // namespace

// The ranks begin as zeros, which would mean that every animal is unlocked, so the locked ones
// have to be set.
AnimalCollection::AnimalCollection() {
    for (auto& ranks : AnimalRank) {
        for (int slot = 0; slot < kWildSlotCount; ++slot) ranks[slot] = GetStartingRank(slot);
    }
}

// The keys name the saved values, so changing one loses touch with existing saves. The lower limit
// of a rank is its starting rank, so a plot's first animal cannot be loaded as locked.
void AnimalCollection::VisitFields(FieldVisitor& visit) {
    for (int plot = 0; plot < kPlotCount; ++plot) {
        for (int slot = 0; slot < kWildSlotCount; ++slot) {
            const int startingRank = GetStartingRank(slot);
            visit(fmt::format("AnimalRank_p{}_i{}", plot, slot), AnimalRank[plot][slot],
                  {.absent = startingRank, .range = {startingRank, kMaxRank}});
            for (int piece = 0; piece < kWildPieceCount; ++piece) {
                visit(fmt::format("AnimalPiece_p{}_i{}_{}", plot, slot, piece), AnimalPiece[plot][slot][piece]);
            }
        }
        VisitPieces(visit, fmt::format("ExtinctAnimalPiecesUnlocked_p{}_i0", plot), ExtinctAnimalPiecesUnlocked[plot]);
        VisitPieces(visit, fmt::format("MythicalAnimalPiecesUnlocked_p{}_i0", plot),
                    MythicalAnimalPiecesUnlocked[plot]);
    }
}

bool AnimalCollection::IsAllAnimalsOnMaxRank(bool onlyUnlocked) const {
    return !AnyWildAnimal(kPlotCount, [&](int plot, int slot) {
        return GetAnimalRank(plot, slot) < kMaxRank && (!onlyUnlocked || IsAnimalUnlocked(plot, slot));
    });
}

int AnimalCollection::GetAnimalPieceCount(int plot, int slot) const {
    return static_cast<int>(std::ranges::count(AnimalPiece[plot][slot], true));
}

bool AnimalCollection::HasAnimalAnyPiece(int plot, int slot) const {
    return std::ranges::any_of(AnimalPiece[plot][slot], std::identity());
}

bool AnimalCollection::HasAnimalAllPieces(int plot, int slot) const {
    return std::ranges::all_of(AnimalPiece[plot][slot], std::identity());
}

// The rank is capped at the top only. All four pieces go, even if the rank stays the same.
void AnimalCollection::SetAnimalRank(int plot, int slot, int rank) {
    AnimalRank[plot][slot] = std::min(rank, kMaxRank);
    AnimalPiece[plot][slot].fill(false);
}

// A daily reward animal cannot come out of a pawbox while it is locked, but once unlocked it takes
// pieces like the others.
bool AnimalCollection::CanClaimPawbox(int plot, int slot) const {
    return GetAnimalRank(plot, slot) < kMaxRank && (IsAnimalUnlocked(plot, slot) || !IsDailyRewardAnimal(plot, slot));
}

// Looks at all plots, including those the player has not unlocked.
bool AnimalCollection::CanClaimPawboxForAnyAnimal() const {
    return HasPawboxCandidate(false, kPlotCount);
}

// A locked animal that a pawbox may give and that still lacks a piece. Its plot need not be
// unlocked.
bool AnimalCollection::IsUniqueFavourite(int plot, int slot) const {
    return !IsAnimalUnlocked(plot, slot) && !IsDailyRewardAnimal(plot, slot) && !HasAnimalAllPieces(plot, slot);
}

// A unique box accepts a favourite in any plot. Otherwise the plot must be unlocked, and for a
// unique box the animal must also lack a piece.
bool AnimalCollection::HasPawboxCandidate(bool unique, int plotsUnlocked) const {
    return AnyWildAnimal(kPlotCount, [&](int plot, int slot) {
        if (unique && IsUniqueFavourite(plot, slot)) return true;
        return plot < plotsUnlocked && CanClaimPawbox(plot, slot) && !(unique && HasAnimalAllPieces(plot, slot));
    });
}

std::optional<WildAnimalPiece> AnimalCollection::DrawPawboxPiece(bool unique, int plotsUnlocked) const {
    if (!HasPawboxCandidate(unique, plotsUnlocked)) return std::nullopt;
    if (unique) {
        if (const auto drawn = DrawPieceOfLockedAnimal()) return drawn;
    }
    // Draws among all plots, slots and pieces and throws away what does not qualify, which gives
    // the qualifying pieces equal chances. The check at the top guarantees that there is one,
    // without which this would never end. A box that is not unique may give a piece already held.
    while (true) {
        const int plot = std::rand() % kPlotCount;
        const int slot = std::rand() % kWildSlotCount;
        const int piece = std::rand() % kWildPieceCount;
        if (plot >= plotsUnlocked || !CanClaimPawbox(plot, slot)) continue;
        if (!unique || !HasAnimalPiece(plot, slot, piece)) return WildAnimalPiece{plot, slot, piece};
    }
}

// Picks the animal first and then one of its missing pieces. If one of two animals lacks a single
// piece and the other all four, that single piece has a chance of 1/2 and the others 1/8 each.
std::optional<WildAnimalPiece> AnimalCollection::DrawPieceOfLockedAnimal() const {
    std::vector<WildAnimalPiece> locked;
    for (int plot = 0; plot < kPlotCount; ++plot) {
        for (int slot = 0; slot < kWildSlotCount; ++slot) {
            if (IsUniqueFavourite(plot, slot)) locked.push_back({plot, slot});
        }
    }
    if (locked.empty()) return std::nullopt;

    WildAnimalPiece drawn = locked[std::rand() % locked.size()];
    // Ends because a favourite lacks at least one piece.
    do {
        drawn.piece = std::rand() % kWildPieceCount;
    } while (HasAnimalPiece(drawn.plot, drawn.slot, drawn.piece));
    return drawn;
}

// Null for a wild animal. The callers turn that into no unlocked pieces and no locked ones.
const AnimalCollection::PieceSet* AnimalCollection::FindPieces(int plot, AnimalKind kind) const {
    switch (kind) {
    case AnimalKind::Extinct: return &ExtinctAnimalPiecesUnlocked[plot];
    case AnimalKind::Mythical: return &MythicalAnimalPiecesUnlocked[plot];
    default: return nullptr;
    }
}

bool AnimalCollection::IsNonRegularAnimalPieceUnlocked(int plot, AnimalKind kind, int /*index*/, int piece) const {
    const PieceSet* pieces = FindPieces(plot, kind);
    return pieces && (*pieces)[piece];
}

int AnimalCollection::GetNonRegularAnimalLockedPieceCount(int plot, AnimalKind kind, int /*index*/) const {
    const PieceSet* pieces = FindPieces(plot, kind);
    return pieces ? kNonRegularPieceCount - static_cast<int>(pieces->count()) : 0;
}

int AnimalCollection::GetNonRegularAnimalsLockedPieceCount(AnimalKind kind) const {
    int count = 0;
    for (int plot = 0; plot < kPlotCount; ++plot) count += GetNonRegularAnimalLockedPieceCount(plot, kind, 0);
    return count;
}

// True for a wild animal too, whatever its rank, as it has no locked pieces here.
bool AnimalCollection::IsNonRegularAnimalUnlocked(int plot, AnimalKind kind, int index) const {
    return GetNonRegularAnimalLockedPieceCount(plot, kind, index) == 0;
}

bool AnimalCollection::IsAllNonRegularAnimalsUnlocked(AnimalKind kind) const {
    return GetNonRegularAnimalsLockedPieceCount(kind) == 0;
}

int AnimalCollection::GetNonRegularAnimalRandomLockedPiece(int plot, AnimalKind kind, int index) const {
    const int lockedCount = GetNonRegularAnimalLockedPieceCount(plot, kind, index);
    if (lockedCount == 0) return -1;

    // The number of locked pieces to pass over. With pieces 0 and 2 unlocked and 1 drawn, the loop
    // passes piece 1, does not count piece 2 and returns 3. The number is below the locked count,
    // so the loop ends within the set.
    int toSkip = std::rand() % lockedCount;
    for (int piece = 0;; ++piece) {
        if (!IsNonRegularAnimalPieceUnlocked(plot, kind, index, piece) && toSkip-- == 0) return piece;
    }
}

// There is no part payment: 24 of the 25 pieces still earn nothing.
int AnimalCollection::GetMythicalAnimalWarPoints(int plot, int index) const {
    return IsNonRegularAnimalUnlocked(plot, AnimalKind::Mythical, index) ? kMythicalWarPointsPerHour : 0;
}

} // namespace verdantia
