#pragma once

/// Reading UTF-8 that may not be UTF-8.

#include <string>
#include <string_view>

namespace verdantia {

constexpr char32_t kReplacementCharacter = 0xfffd;

/// Takes the first character off a text that is not empty. A malformed one costs one byte and reads as the replacement.
char32_t takeCharacter(std::string_view& text);
int countCharacters(std::string_view text);
constexpr bool isControlCharacter(char32_t character) {
    return character < 0x20 || (character >= 0x7f && character < 0xa0);
}

} // namespace verdantia
