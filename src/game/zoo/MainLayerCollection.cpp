/*
 * Books changes to the player's animals, special pieces and pawboxes, together with the score or
 * achievements they bring. Pawboxes enter through AcquirePawbox, which raises UnclaimedPawboxCount
 * and refreshes the HUD. They leave through OpenPawbox, which checks, draws a piece, takes one box
 * off the count unless the draw is unique, and then shows the result.
 */
#include "framework/app/Analytics.h"
#include "framework/app/GameAudio.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

namespace {

constexpr int kScorePerRank = 500;
constexpr int kScorePerPawboxFind = 5;

} // namespace

void MainLayer::UnlockAnimal(int plot, int slot) {
    SetAnimalRank(plot, slot, 0);
    AddScore(kScorePerRank, false);
    UpdateUnlockAvatarsAchievement();
}

void MainLayer::RankUpAnimal(int plot, int slot) {
    // There is no upper limit here, so the caller has to compare the rank with kMaxRank first, as
    // PayDailyRewardAnimal does.
    SetAnimalRank(plot, slot, GetAnimalRank(plot, slot) + 1);
    IncrementAchievement(Achievement::RankUps, 1);
    AddScore(kScorePerRank, false);
}

void MainLayer::UnlockNonRegularAnimalPiece(int plot, AnimalKind kind, int /*index*/, int piece) {
    if (kind == AnimalKind::Extinct) {
        ExtinctAnimalPiecesUnlocked[plot].set(piece);
        SubFossilCoins(kNonRegularPiecePrice);
        IncrementAchievement(Achievement::ExtinctPieces, 1);
    } else if (kind == AnimalKind::Mythical) {
        MythicalAnimalPiecesUnlocked[plot].set(piece);
        SubMythicalCoins(kNonRegularPiecePrice);
        IncrementAchievement(Achievement::MythicalPieces, 1);
    } else {
        // Other kinds pay nothing and skip the avatar check below.
        return;
    }
    UpdateUnlockAvatarsAchievement();
}

void MainLayer::AcquirePawbox(int count, const std::string& source) {
    UnclaimedPawboxCount = AddCounts(UnclaimedPawboxCount, count);
    OnUnclaimedPawboxesChanged();
    // The score is per find and not per box: a find of 3 boxes still adds 5.
    AddScore(kScorePerPawboxFind, false);
    if (!source.empty()) LogItemEvent("pawbox_acquire", source);
}

void MainLayer::AcquirePawbox(bool silent, const std::string& source) {
    // The literal 1 is an int and picks the counting overload; a bool here would call this method
    // again without end.
    AcquirePawbox(1, source);
    if (silent) return;
    PlaySound("pawbox_drop");
    SpawnPawbox();
}

void MainLayer::OnUnclaimedPawboxesChanged() {
    SetHUDPawboxesCount(UnclaimedPawboxCount);
    const bool wanted = UnclaimedPawboxCount > 0;
    if (!HUDPawboxes->isVisible() || wanted == HUDPawboxesCountIcon->isVisible()) return;
    if (wanted) {
        ShowHUDPawboxesCount();
    } else {
        HideHUDElements({HUDPawboxesCountIcon, HUDPawboxesCountLabel});
    }
}

bool MainLayer::CanOpenPawbox(bool unique) const {
    return (unique || UnclaimedPawboxCount > 0) && HasPawboxCandidate(unique, AnimalPlotsUnlocked);
}

bool MainLayer::OpenPawbox(bool unique) {
    if (!CanOpenPawbox(unique)) return false;
    // Dereferencing without a test relies on the check above having been made with the same
    // arguments.
    const WildAnimalPiece piece = *DrawPawboxPiece(unique, AnimalPlotsUnlocked);
    if (!unique) --UnclaimedPawboxCount;
    ShowOpenPawbox(piece);
    return true;
}

} // namespace verdantia
