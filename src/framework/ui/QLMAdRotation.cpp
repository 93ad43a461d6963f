/*
 * Keeps a shuffled list of game ids and the index of the next one, both mirrored in the saved
 * values. Load restores the saved order or makes a new one, and Next hands out a game and moves
 * on, so Load has to come first.
 */
#include "framework/ui/QLMAdRotation.h"

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/io/SavedValues.h"

#include <fmt/core.h>

#include <algorithm>

namespace verdantia {

namespace {

constexpr const char* kCountKey = "QLMAdCount";
constexpr const char* kNextKey = "QLMAdNext";

std::string ItemKey(int position) {
    return fmt::format("QLMAdListItem{}", position);
}

} // namespace

void QLMAdRotation::Load(const std::vector<int>& candidates) {
    if (!Restore(candidates)) Shuffle(candidates);
}

bool QLMAdRotation::Restore(const std::vector<int>& candidates) {
    const SavedValues& store = Engine::get().savedValues();
    const int count = store.getInt(kCountKey, 0);
    nextIndex = store.getInt(kNextKey, 0);
    // An empty candidate list fails here as well, since index 0 is not below a count of 0; Shuffle
    // then saves an empty rotation. Equal counts are also what is_permutation below needs, as it
    // gets no end for the candidates.
    if (count != std::ssize(candidates) || nextIndex < 0 || nextIndex >= count) return false;

    rotation.clear();
    // A missing entry reads as its own position; the final check rejects the list if that does not
    // fit the candidates.
    for (int position = 0; position < count; ++position) rotation.push_back(store.getInt(ItemKey(position), position));
    return std::is_permutation(rotation.begin(), rotation.end(), candidates.begin());
}

void QLMAdRotation::Shuffle(std::vector<int> candidates) {
    SavedValues& store = Engine::get().savedValues();
    nextIndex = 0;
    store.setInt(kNextKey, nextIndex);
    store.setInt(kCountKey, static_cast<int>(candidates.size()));

    rotation.clear();
    // Each pick is removed from the candidates, so every game appears once. The erase comes last
    // because it invalidates the iterator.
    for (int position = 0; !candidates.empty(); ++position) {
        const auto pick = candidates.begin() + randomBelow(static_cast<int>(std::size(candidates)));
        rotation.push_back(*pick);
        store.setInt(ItemKey(position), *pick);
        candidates.erase(pick);
    }
    store.flush();
}

std::optional<int> QLMAdRotation::Next() {
    if (rotation.empty()) return std::nullopt;
    const int game = rotation[static_cast<std::size_t>(nextIndex)];
    if (rotation.size() > 1) {
        // Wraps to the start in the same order: with three games the index runs 0, 1, 2, 0. It is
        // saved at each step, so a restart carries on from there.
        nextIndex = (nextIndex + 1) % static_cast<int>(rotation.size());
        Engine::get().savedValues().setInt(kNextKey, nextIndex);
    }
    return game;
}

} // namespace verdantia
