/*
 * Looks fonts up in a cache and loads them on first request. Callers get references to the cached
 * objects, so labels that use the same font share it.
 */
#include "engine/text/Fonts.h"

#include "engine/io/Files.h"

#include <fmt/core.h>

namespace verdantia {

const BitmapFont& Fonts::bitmap(std::string_view fileName) {
    if (const auto found = bitmapFonts_.find(fileName); found != bitmapFonts_.end()) return found->second;
    const auto description = files_.read(fileName);
    if (!description) files_.reportMissing(fileName);
    // A missing file is cached too, as a font with an empty description, so it is reported once
    // and not read again.
    return bitmapFonts_.try_emplace(std::string(fileName), description.value_or("")).first->second;
}

TrueTypeFont& Fonts::trueType(std::string_view fileName, int size) {
    // The size is part of the key: one file at sizes 20 and 30 makes two fonts.
    const std::string key = fmt::format("{} {}", fileName, size);
    if (const auto found = trueTypeFonts_.find(key); found != trueTypeFonts_.end()) return found->second;
    TrueTypeFont& font = trueTypeFonts_.try_emplace(key, files_.resolve(fileName), size).first->second;
    if (!font.isLoaded()) files_.reportMissing(fileName);
    return font;
}

} // namespace verdantia
