#pragma once

#include "game/rules/Ids.h"

#include <array>
#include <bitset>
#include <optional>
#include <string>

namespace verdantia {

class FieldVisitor;

/// One of the four pieces of a wild animal.
struct WildAnimalPiece {
    int plot = 0;
    int slot = 0;
    int piece = 0;

    bool operator==(const WildAnimalPiece&) const = default;
};

/// The player's collection of the 63 animals: ranks and pieces of the wild ones, pieces of the extinct and mythical
/// ("non-regular") ones. What a change costs and earns is the zoo's business.
class AnimalCollection {
public:
    static constexpr int kLockedRank = -1;
    static constexpr int kMaxRank = 5;
    static constexpr int kWildPieceCount = 4;
    static constexpr int kNonRegularPieceCount = 25;
    /// In fossil coins for an extinct animal's piece, in mythical coins for a mythical one's.
    static constexpr int kNonRegularPiecePrice = 10;

    AnimalCollection();

    void VisitFields(FieldVisitor& visit);

    /// Both are empty for an animal that does not exist. Extinct and mythical animals ignore the slot.
    static std::string GetAnimalName(int plot, AnimalKind kind, int slot);
    static std::string GetAnimalFileBaseName(int plot, AnimalKind kind, int slot);

    // Wild animals
    static bool IsDailyRewardAnimal(int /*plot*/, int slot) { return slot == kDailyRewardSlot; }
    int GetAnimalRank(int plot, int slot) const { return AnimalRank[plot][slot]; }
    bool IsAnimalUnlocked(int plot, int slot) const { return AnimalRank[plot][slot] != kLockedRank; }
    bool IsAllAnimalsOnMaxRank(bool onlyUnlocked) const;
    bool HasAnimalPiece(int plot, int slot, int piece) const { return AnimalPiece[plot][slot][piece]; }
    int GetAnimalPieceCount(int plot, int slot) const;
    bool HasAnimalAnyPiece(int plot, int slot) const;
    bool HasAnimalAllPieces(int plot, int slot) const;
    void AcquireAnimalPiece(int plot, int slot, int piece) { AnimalPiece[plot][slot][piece] = true; }
    /// Gives the animal a rank, which uses up its pieces.
    void SetAnimalRank(int plot, int slot, int rank);

    // Pawboxes. A unique one prefers locked animals and never gives a piece already held.
    bool CanClaimPawbox(int plot, int slot) const;
    bool CanClaimPawboxForAnyAnimal() const;
    bool HasPawboxCandidate(bool unique, int plotsUnlocked) const;
    /// Nothing when there is no candidate.
    std::optional<WildAnimalPiece> DrawPawboxPiece(bool unique, int plotsUnlocked) const;

    // Extinct and mythical animals. The index is always 0; an animal of any other kind has no locked piece.
    bool IsNonRegularAnimalPieceUnlocked(int plot, AnimalKind kind, int index, int piece) const;
    int GetNonRegularAnimalLockedPieceCount(int plot, AnimalKind kind, int index) const;
    int GetNonRegularAnimalsLockedPieceCount(AnimalKind kind) const;
    bool IsNonRegularAnimalUnlocked(int plot, AnimalKind kind, int index) const;
    bool IsAllNonRegularAnimalsUnlocked(AnimalKind kind) const;
    /// -1 when none is locked.
    int GetNonRegularAnimalRandomLockedPiece(int plot, AnimalKind kind, int index) const;
    /// War points an hour.
    int GetMythicalAnimalWarPoints(int plot, int index) const;

    using PieceSet = std::bitset<kNonRegularPieceCount>;

    std::array<std::array<int, kWildSlotCount>, kPlotCount> AnimalRank{};
    std::array<std::array<std::array<bool, kWildPieceCount>, kWildSlotCount>, kPlotCount> AnimalPiece{};
    std::array<PieceSet, kPlotCount> ExtinctAnimalPiecesUnlocked{};
    std::array<PieceSet, kPlotCount> MythicalAnimalPiecesUnlocked{};

private:
    const PieceSet* FindPieces(int plot, AnimalKind kind) const;
    bool IsUniqueFavourite(int plot, int slot) const;
    std::optional<WildAnimalPiece> DrawPieceOfLockedAnimal() const;
};

} // namespace verdantia
