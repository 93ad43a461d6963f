/*
 * Keeps a plot's placements as text, newest first, and scores a new one by how many others came
 * after the same animal's last placement. The bonus must be asked for before the placement is
 * recorded, or the animal finds itself at the front and earns nothing.
 */
#include "game/rules/PlacementHistory.h"

#include <fmt/core.h>

#include <algorithm>

namespace verdantia {
namespace {

constexpr PlacementBonus kNewAnimal{2500, "new"};
constexpr PlacementBonus kFreshAnimal{750, "fresh"};

} // namespace

std::string SpawnHistoryKey(AnimalKind kind, int slot) {
    // The two digits keep the key of slot 1 from being found inside that of slot 10.
    return fmt::format("{}_{:02}", static_cast<int>(kind), slot);
}

PlacementBonus GetPlacementBonus(const std::string& history, AnimalKind kind, int slot) {
    const size_t lastPlaced = history.find(SpawnHistoryKey(kind, slot));
    const std::string_view since = std::string_view(history).substr(0, lastPlaced);
    // The commas before the key count the placements since: "0_03" in "1_00,0_02,0_03" has two, so
    // it is fresh. If the key is not found, the whole history is counted.
    const auto commas = std::ranges::count(since, ',');
    if (lastPlaced != std::string::npos) return commas >= 2 ? kFreshAnimal : PlacementBonus{};

    // Every player owns a plot's first animal, so it is never new, only fresh after two others.
    if (kind == AnimalKind::Wild && slot == 0) return commas >= 1 ? kFreshAnimal : PlacementBonus{};
    return kNewAnimal;
}

void RecordPlacement(std::string& history, AnimalKind kind, int slot) {
    history.insert(0, SpawnHistoryKey(kind, slot) + (history.empty() ? "" : ","));
}

} // namespace verdantia
