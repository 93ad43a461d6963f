/*
 * Cuts text into pieces and items, converts percent escapes and extracts hosts, with no shared
 * state. parseItems runs split and then parseItem on each piece, and all three return views that
 * stay usable only as long as the caller's text. The percent functions and hostOf build new
 * strings instead.
 */
#include "platform/FormText.h"

#include <fmt/core.h>

#include <algorithm>

namespace verdantia::platform {

namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    if (text.empty()) return pieces;
    // For "a,,b" the loop stores "a" and an empty piece, then leaves "b" for the push below; "a,"
    // leaves an empty last piece.
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::optional<Item> parseItem(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return Item{text.substr(0, equals), text.substr(equals + 1)};
}

std::vector<Item> parseItems(std::string_view text, char separator) {
    std::vector<Item> items;
    for (std::string_view piece : split(text, separator)) {
        const std::optional<Item> item = parseItem(piece);
        // "a=1&b&c=2" gives only a=1. An empty piece has no "=" either, so a doubled separator
        // ends the list too, while one at the very end costs nothing.
        if (!item) break;
        items.push_back(*item);
    }
    return items;
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (char c : text) {
        // The cast to unsigned char below keeps a byte such as 0xE9 from being formatted as a
        // negative number where char is signed.
        if (isUnreserved(c))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must be consumed: for "%4G" from_chars stops after the 4, so the "%" is
        // copied and "4G" follows as plain text.
        const bool escape = text.size() >= 3 && text[0] == '%' &&
                            std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += escape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(escape ? 3 : 1);
    }
    return decoded;
}

std::string hostOf(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return {};
    url.remove_prefix(schemeEnd + 3);
    // Cutting here first keeps an "@" or ":" in the path or query from being taken for the end of
    // the user part or the start of a port.
    url = url.substr(0, url.find_first_of("/?#"));
    if (const std::size_t at = url.rfind('@'); at != std::string_view::npos) url.remove_prefix(at + 1);
    // A bracketed IPv6 host without a port keeps its colons, and "[::1]:80" loses only ":80".
    // Without a colon rfind gives npos, and substr keeps everything.
    if (!url.ends_with(']')) url = url.substr(0, url.rfind(':'));

    std::string host(url);
    std::transform(host.begin(), host.end(), host.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return host;
}

bool isPlaceholderHost(std::string_view host) {
    return host.ends_with(".invalid");
}

} // namespace verdantia::platform
