#pragma once

#include "engine/text/TextNode.h"

namespace verdantia {

class BitmapFont;
struct Glyph;

enum class TextAlign { Left, Centre, Right };

/// Text in a bitmap font, on one or several lines. It is as wide as its longest line.
class Label : public TextNode {
public:
    explicit Label(std::string_view text = {}, std::string_view fontFile = "font.fnt");

    void setFont(std::string_view fontFile);
    void setAlignment(TextAlign alignment);
    /// Lines wrap between words at this width, measured before scaling; 0 for no limit.
    void setMaxLineWidth(float width);
    /// Added to the font's line height between lines; may be negative.
    void setLineSpacing(float spacing);

    TextAlign alignment() const { return alignment_; }
    float maxLineWidth() const { return maxLineWidth_; }
    int lineCount() const { return lineCount_; }
    float lineHeight() const;

    void draw(Renderer& renderer, const Affine& toWorld, float opacity) override;

private:
    struct Letter {
        const Glyph* glyph = nullptr;
        float x = 0;
        int line = 0;
    };

    void layOut() override;
    void placeLetters();

    const BitmapFont* font_ = nullptr;
    TextAlign alignment_ = TextAlign::Left;
    float maxLineWidth_ = 0;
    float lineSpacing_ = 0;
    int lineCount_ = 0;
    std::vector<Letter> letters_;
};

} // namespace verdantia
