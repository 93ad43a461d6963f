/// What a shared screenshot shows off, and what sharing it earns.
#pragma once

#include "engine/base/Geometry.h"

namespace verdantia {

class Node;

enum class ShareReason {
    None = -1,
    Invitation = 0,
    Stats = 1,
    AnimalUnlocked = 2,
    AnimalRankedUp = 3,
    ExtinctAnimal = 4,
    MythicalAnimal = 5,
    Specialist = 6,
    WarSeason = 7,
};

enum class BragReward { None = -1, Gems = 0, MythicalCoins = 1 };

/// Gives the player the reward's gems or coins and shows them rising from `position` in `parent`.
void CollectBragReward(BragReward reward, Node* parent, Vec2 position);

} // namespace verdantia
