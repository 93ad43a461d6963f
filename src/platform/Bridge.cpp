/*
 * Stores and finds the bridge's type-erased functions; a removed method keeps its entry, but with
 * an empty value.
 */
#include "platform/Bridge.h"

namespace verdantia::platform {

void Bridge::store(const Key& key, std::any function) {
    methods[key] = std::move(function);
}

const std::any* Bridge::lookUp(const Key& key) const {
    const auto found = methods.find(key);
    return found == methods.end() ? nullptr : &found->second;
}

} // namespace verdantia::platform
