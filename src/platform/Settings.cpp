/*
 * Looks up a store id under a key such as "samsung.2"; an entry wins even for index 0, ahead of
 * ownStoreId and the numbered fallback.
 */
#include "platform/Settings.h"

#include <fmt/core.h>

namespace verdantia::platform {

std::string Settings::storeId(std::string_view store, int gameIndex) const {
    if (const auto found = storeIds.find(fmt::format("{}.{}", store, gameIndex)); found != storeIds.end())
        return found->second;
    return gameIndex == 0 ? ownStoreId : fmt::format("invalid.example.game{}", gameIndex);
}

} // namespace verdantia::platform
