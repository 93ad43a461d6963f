/// The plain-text forms that the services exchange: separated lists, key=value items, numbers and percent-encoding.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdantia::platform {

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Every piece, untrimmed, empty ones too; none for an empty text. The pieces point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);

struct Item {
    std::string_view key;
    std::string_view value;
};

/// Splits at the first "="; nothing when there is none.
std::optional<Item> parseItem(std::string_view text);
/// The items up to the first piece that is not one.
std::vector<Item> parseItems(std::string_view text, char separator);

/// White space, an optional sign and digits; what follows is ignored. Nothing without digits or when it does not fit.
template <class Integer>
std::optional<Integer> parseLeadingNumber(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Integer value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return std::nullopt;
    return value;
}

/// Keeps ASCII letters, digits and "-._~"; every other byte becomes %XX.
std::string percentEncode(std::string_view text);
/// A "%" that starts no escape stays as it is.
std::string percentDecode(std::string_view text);

/// The host of an absolute address, in lower case, without user or port; empty when there is none.
std::string hostOf(std::string_view url);
/// Whether a host or mail domain is under ".invalid", the name reserved for leading nowhere.
bool isPlaceholderHost(std::string_view host);

} // namespace verdantia::platform
