/*
 * Measures and renders single lines of text through SDL_ttf. Both operations pass the text through
 * printable first, so the measured size and the rendered image belong to the same string.
 */
#include "engine/text/TrueTypeFont.h"

#include "engine/render/Surface.h"
#include "engine/text/Utf8.h"

#include <SDL_ttf.h>

namespace verdantia {
namespace {

/// More than fits on the screen, and few enough for one texture.
constexpr int kMostCharacters = 100;

// Replaces malformed bytes and control characters with U+FFFD and stops after kMostCharacters. As
// a zero byte is a control character, it cannot cut short the C string that SDL_ttf receives.
std::string printable(std::string_view text) {
    std::string result;
    for (int count = 0; !text.empty() && count < kMostCharacters; ++count) {
        const std::string_view before = text;
        const char32_t character = takeCharacter(text);
        const bool harmful = character == kReplacementCharacter || isControlCharacter(character);
        result += harmful ? "\ufffd" : before.substr(0, before.size() - text.size());
    }
    return result;
}

} // namespace

TrueTypeFont::TrueTypeFont(const std::string& path, int size) {
    // SDL_ttf counts its initialisations, so every font can call TTF_Init and the library stays up
    // until the last matching TTF_Quit.
    if (TTF_Init() == 0 && !path.empty()) font_ = TTF_OpenFont(path.c_str(), size);
    if (font_) TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
}

TrueTypeFont::~TrueTypeFont() {
    if (font_) TTF_CloseFont(font_);
    // Comes after closing the font, because the last TTF_Quit shuts the library down.
    TTF_Quit();
}

// Without a loaded font the size stays 0 by 0.
Size TrueTypeFont::measure(std::string_view text) const {
    int width = 0;
    int height = 0;
    if (font_) TTF_SizeUTF8(font_, printable(text).c_str(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Image> TrueTypeFont::render(std::string_view text) const {
    if (!font_) return std::nullopt;
    // White lets the colour given at drawing time tint the text without rendering it again.
    return toImage(Surface(TTF_RenderUTF8_Blended(font_, printable(text).c_str(), {255, 255, 255, 255})));
}

} // namespace verdantia
