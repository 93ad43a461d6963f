#pragma once

#include "game/rules/Ids.h"

#include <string>

/// A plot's record of the animals placed on it, newest first ("0_03,1_00"), and the war score that variety earns.

namespace verdantia {

struct PlacementBonus {
    int points = 0;
    /// Shown in front of the points.
    const char* caption = "";
};

/// "0_03" for the wild animal of slot 3.
std::string SpawnHistoryKey(AnimalKind kind, int slot);

/// What placing the animal earns, given the history before it.
PlacementBonus GetPlacementBonus(const std::string& history, AnimalKind kind, int slot);

void RecordPlacement(std::string& history, AnimalKind kind, int slot);

} // namespace verdantia
