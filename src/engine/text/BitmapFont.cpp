/*
 * Parses a line-based description into glyph and kerning tables, which are then looked up by
 * character. A "font" record must come before its glyphs, because they need its picture to compute
 * texture coordinates; without a picture, glyph records are skipped.
 */
#include "engine/text/BitmapFont.h"

#include "engine/Engine.h"
#include "engine/io/Words.h"
#include "engine/render/PictureCache.h"

namespace verdantia {
namespace {

// The order of the pair matters: (1, 2) gives 0x100000002 and (2, 1) gives 0x200000001.
std::uint64_t pairKey(char32_t first, char32_t second) {
    return std::uint64_t{first} << 32 | second;
}

Glyph readGlyph(Words& words, const Picture& sheet) {
    // Braces guarantee evaluation from left to right, so the words are read in the order of the
    // record. Function arguments in parentheses would not.
    const Rect source{words.number(), words.number(), words.number(), words.number()};
    const Vec2 offset{words.number(), words.number()};
    const Vec2 perUnit{sheet.region.width / sheet.size.width, sheet.region.height / sheet.size.height};
    // The description measures down from the top of the line, while area has y up and starts at
    // its lower edge: offset 3 and height 10 give y -13. The advance is the last word of the
    // record and must be read last.
    return {.area = {offset.x, -offset.y - source.height, source.width, source.height},
            .texCoords = {sheet.region.x + source.x * perUnit.x, sheet.region.y + source.y * perUnit.y,
                          source.width * perUnit.x, source.height * perUnit.y},
            .advance = words.number()};
}

} // namespace

BitmapFont::BitmapFont(std::string_view description) {
    const Picture* sheet = nullptr;
    for (Words words(description); words.nextLine();) {
        const std::string_view record = words.word();
        if (record == "font") {
            sheet = Engine::get().pictures().get(words.word());
            texture_ = sheet ? sheet->texture : nullptr;
            lineHeight_ = words.number();
        } else if (record == "glyph" && sheet) {
            const char32_t character = words.integer();
            glyphs_[character] = readGlyph(words, *sheet);
        } else if (record == "kern") {
            const char32_t first = words.integer();
            const char32_t second = words.integer();
            kerning_[pairKey(first, second)] = words.number();
        }
    }
}

const Glyph* BitmapFont::glyph(char32_t character) const {
    auto found = glyphs_.find(character);
    // If the font has no question mark either, the result is null and callers must check for it.
    if (found == glyphs_.end()) found = glyphs_.find('?');
    return found == glyphs_.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kerning_.find(pairKey(first, second));
    return found == kerning_.end() ? 0 : found->second;
}

} // namespace verdantia
