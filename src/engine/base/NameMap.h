#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace verdantia {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

/// A map from names that can be searched with a `std::string_view`, without allocating.
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

} // namespace verdantia
