/*
 * Decodes UTF-8 one character at a time, checking length, continuation bytes and range. The text
 * always gets shorter, so loops over it end even on malformed input.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace verdantia {

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading one bits give the sequence length: 0xE2 is 11100010, so two bytes follow and the
    // mask 0x0f keeps its low bits. A stray continuation byte gives 0 and is refused below.
    const auto more = static_cast<std::size_t>(std::countl_one(lead)) - 1;
    if (more < 1 || more > 3 || more > text.size()) return kReplacementCharacter;
    char32_t character = lead & (0x3f >> more);
    for (const char byte : text.substr(0, more)) {
        if ((byte & 0xc0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (byte & 0x3f);
    }

    // The smallest value that needs each length. C0 80 would decode to 0, below 0x80, and is
    // refused as overlong.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xd800 && character < 0xe000;
    if (character < kSmallest[more] || character > 0x10ffff || surrogate) return kReplacementCharacter;
    // Only a valid sequence takes its remaining bytes off; after a malformed one, reading resumes
    // at the very next byte.
    text.remove_prefix(more);
    return character;
}

int countCharacters(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) takeCharacter(text);
    return count;
}

} // namespace verdantia
