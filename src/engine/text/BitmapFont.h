#pragma once

#include "engine/render/Picture.h"

#include <string_view>
#include <unordered_map>

namespace verdantia {

struct Glyph {
    /// From the pen at the top left of the line, y up.
    Rect area;
    Rect texCoords;
    float advance = 0;
};

/// A baked font: glyphs on a picture, and their metrics in design units.
class BitmapFont {
public:
    /// From the baker's description. A font whose picture is missing has no glyphs.
    explicit BitmapFont(std::string_view description);

    /// A character that the font lacks shows as a question mark.
    const Glyph* glyph(char32_t character) const;
    float kerning(char32_t first, char32_t second) const;
    float lineHeight() const { return lineHeight_; }
    Texture* texture() const { return texture_; }

private:
    Texture* texture_ = nullptr;
    float lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kerning_;
};

} // namespace verdantia
