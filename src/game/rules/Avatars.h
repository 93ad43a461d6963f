#pragma once

namespace verdantia {

class AnimalCollection;

/// Whether a multiplayer avatar still waits for its plot or animal. An unknown id is not locked.
bool IsAvatarLocked(int avatar, int plotsUnlocked, const AnimalCollection& collection);

} // namespace verdantia
