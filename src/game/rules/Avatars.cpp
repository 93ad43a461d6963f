/*
 * Works out from an avatar's number which plot or animal it waits for, then asks the collection or
 * the count of unlocked plots.
 */
#include "game/rules/Avatars.h"

#include "game/rules/AnimalCollection.h"

namespace verdantia {

namespace {

/// After the free avatars come four rows, each with one avatar for every plot.
enum class AvatarRow { Plot, WildAnimal, ExtinctAnimal, MythicalAnimal };

// The slot of the wild animal that unlocks each plot's avatar.
constexpr int kAvatarWildSlots[kPlotCount] = {3, 3, 1, 1, 3, 1, 2, 3, 3};

} // namespace

bool IsAvatarLocked(int avatar, int plotsUnlocked, const AnimalCollection& collection) {
    if (avatar < kFreeAvatarCount || avatar >= kAvatarCount) return false;
    // The eleventh number after the first locked avatar gives 11 % 9 = plot 2 and 11 / 9 = row 1,
    // so it waits for the wild animal in slot 1 there.
    const int plot = (avatar - kFreeAvatarCount) % kPlotCount;
    switch (static_cast<AvatarRow>((avatar - kFreeAvatarCount) / kPlotCount)) {
    case AvatarRow::Plot: return plotsUnlocked <= plot;
    case AvatarRow::WildAnimal: return !collection.IsAnimalUnlocked(plot, kAvatarWildSlots[plot]);
    case AvatarRow::ExtinctAnimal: return !collection.IsNonRegularAnimalUnlocked(plot, AnimalKind::Extinct, 0);
    case AvatarRow::MythicalAnimal: return !collection.IsNonRegularAnimalUnlocked(plot, AnimalKind::Mythical, 0);
    }
    return false;
}

} // namespace verdantia
