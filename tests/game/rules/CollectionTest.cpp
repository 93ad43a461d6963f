/*
 * Checks which animals a pawbox may draw, when a collection counts as complete, and which avatars
 * it unlocks. The draws are random, so they are repeated many times and the set of animals seen is
 * compared with the exact set allowed. Most cases start from a new collection and change a few
 * ranks or pieces, which makes the remaining candidates easy to list by hand.
 */
#include "game/rules/AnimalCollection.h"
#include "game/rules/Avatars.h"

#include <gtest/gtest.h>

#include <set>

namespace verdantia {
namespace {

using Animals = std::set<std::pair<int, int>>;

// Collects the distinct animals from 2000 draws. With the four or fewer candidates used here,
// missing one by chance is practically impossible. The fixed seed makes each call repeatable, and
// the collection is const, so no draw affects the next. At least one candidate must exist, or
// value() throws.
Animals DrawMany(const AnimalCollection& collection, bool unique, int plotsUnlocked) {
    std::srand(1);
    Animals drawn;
    for (int i = 0; i < 2000; ++i) {
        const WildAnimalPiece piece = collection.DrawPawboxPiece(unique, plotsUnlocked).value();
        EXPECT_FALSE(unique && collection.HasAnimalPiece(piece.plot, piece.slot, piece.piece));
        drawn.emplace(piece.plot, piece.slot);
    }
    return drawn;
}

// Ranks the ordinary slots of the first plotCount plots. The daily reward slot is left as it was,
// which some tests rely on.
void RankPawboxAnimals(AnimalCollection& collection, int plotCount, int rank) {
    for (int plot = 0; plot < plotCount; ++plot) {
        for (int slot = 0; slot < kDailyRewardSlot; ++slot) collection.SetAnimalRank(plot, slot, rank);
    }
}

TEST(AnimalCollection, PlainPawboxSkipsUnboughtPlotsTopRanksAndLockedDailyAnimals) {
    AnimalCollection collection;
    // Rank 5 is the top, so slot 1 drops out. The daily slot is missing too, until it gets a rank
    // below.
    collection.SetAnimalRank(0, 1, 5);
    EXPECT_EQ(DrawMany(collection, false, 1), (Animals{{0, 0}, {0, 2}, {0, 3}}));
    collection.SetAnimalRank(0, kDailyRewardSlot, 0);
    EXPECT_EQ(DrawMany(collection, false, 1), (Animals{{0, 0}, {0, 2}, {0, 3}, {0, 4}}));
}

TEST(AnimalCollection, UniquePawboxPrefersLockedAnimalsOfAnyPlotAndGivesNoDuplicate) {
    AnimalCollection collection;
    // Plots 0 to 7 are unlocked, which leaves locked animals in plot 8 alone. They are drawn
    // although one plot is bought. Slot 0 of plot 8 is not expected, so it does not count as
    // locked even in a new collection.
    RankPawboxAnimals(collection, 8, 0);
    collection.AcquireAnimalPiece(8, 1, 2);
    collection.AcquireAnimalPiece(0, 0, 0);
    EXPECT_EQ(DrawMany(collection, true, 1), (Animals{{8, 1}, {8, 2}, {8, 3}}));
    // With no locked animal left, the draw falls back to the animals of the bought plot, still
    // without the piece already held.
    RankPawboxAnimals(collection, 9, 0);
    collection.AcquireAnimalPiece(0, 0, 0);
    EXPECT_EQ(DrawMany(collection, true, 1), (Animals{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
}

TEST(AnimalCollection, DrawWithoutACandidateGivesNothing) {
    AnimalCollection collection;
    EXPECT_FALSE(collection.DrawPawboxPiece(false, 0));
    RankPawboxAnimals(collection, 2, 5);
    EXPECT_FALSE(collection.DrawPawboxPiece(false, 2));
    // The two bought plots are finished, but later plots still have animals to improve, so a
    // pawbox remains worth claiming.
    EXPECT_TRUE(collection.CanClaimPawboxForAnyAnimal());

    RankPawboxAnimals(collection, 9, 5);
    // The flag decides whether daily reward animals are left out. The helper did not rank them, so
    // the collection is complete without them and incomplete with them.
    EXPECT_TRUE(collection.IsAllAnimalsOnMaxRank(true));
    EXPECT_FALSE(collection.IsAllAnimalsOnMaxRank(false));
    // Only a damaged save leaves a locked animal with all four pieces.
    collection.SetAnimalRank(3, 2, AnimalCollection::kLockedRank);
    // Every other candidate is at the top rank, and this animal has no missing piece to hand out,
    // so the draw must come back empty instead of searching on.
    collection.AnimalPiece[3][2].fill(true);
    EXPECT_FALSE(collection.DrawPawboxPiece(true, 9));
}

TEST(AnimalCollection, TheLastPieceCompletesAMythicalAnimal) {
    AnimalCollection collection;
    // Leaves piece 24 as the one missing piece, so the random choice has a single possible result.
    collection.MythicalAnimalPiecesUnlocked[4].set().reset(24);
    EXPECT_EQ(collection.GetNonRegularAnimalRandomLockedPiece(4, AnimalKind::Mythical, 0), 24);
    EXPECT_EQ(collection.GetMythicalAnimalWarPoints(4, 0), 0);

    collection.MythicalAnimalPiecesUnlocked[4].set(24);
    EXPECT_EQ(collection.GetNonRegularAnimalRandomLockedPiece(4, AnimalKind::Mythical, 0), -1);
    EXPECT_EQ(collection.GetMythicalAnimalWarPoints(4, 0), 5);
    // The other eight plots still lack all 25 pieces: 8 × 25 = 200.
    EXPECT_EQ(collection.GetNonRegularAnimalsLockedPieceCount(AnimalKind::Mythical), 200);
    EXPECT_FALSE(collection.IsNonRegularAnimalUnlocked(4, AnimalKind::Extinct, 0));
}

TEST(AnimalCollection, NamesAndTheirPictureNames) {
    EXPECT_EQ(AnimalCollection::GetAnimalName(1, AnimalKind::Mythical, 3), "Longma");
    // Plots run from 0 to 8 and slots from 0 to 4, so both calls are just past the end and give an
    // empty name.
    EXPECT_EQ(AnimalCollection::GetAnimalName(9, AnimalKind::Wild, 0), "");
    EXPECT_EQ(AnimalCollection::GetAnimalName(0, AnimalKind::Wild, 5), "");
    EXPECT_EQ(AnimalCollection::GetAnimalFileBaseName(1, AnimalKind::Wild, 2), "lama");
    EXPECT_EQ(AnimalCollection::GetAnimalFileBaseName(0, AnimalKind::Extinct, 0), "shrubox");
    EXPECT_EQ(AnimalCollection::GetAnimalFileBaseName(2, AnimalKind::Extinct, 0), "sabertoothedcat");
}

TEST(Avatars, UnlockWithPlotsAndAnimals) {
    AnimalCollection collection;
    collection.SetAnimalRank(6, 2, 0);
    collection.SetAnimalRank(7, 2, 0);
    collection.ExtinctAnimalPiecesUnlocked[0].set();
    collection.MythicalAnimalPiecesUnlocked[8].set();
    std::vector<int> unlocked;
    // Every avatar in the range is asked, so the comparison fails for one that is wrongly unlocked
    // as well as for one that is missing.
    for (int avatar = 35; avatar <= 72; ++avatar) {
        if (!IsAvatarLocked(avatar, 2, collection)) unlocked.push_back(avatar);
    }
    EXPECT_EQ(unlocked, (std::vector{35, 36, 37, 51, 54, 71, 72}));
}

} // namespace
} // namespace verdantia
