/*
 * Turns text into positioned letters and draws one quad for each. A change of text, font or
 * setting runs layOut, which has placeLetters assign lines and left-aligned positions, then shifts
 * the lines for the alignment and sets the node's size. Drawing only reads the stored letters, so
 * anything that affects positions must lay out again first.
 */
#include "engine/text/Label.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace verdantia {

Label::Label(std::string_view text, std::string_view fontFile) : TextNode(text) {
    setFont(fontFile);
}

void Label::setFont(std::string_view fontFile) {
    font_ = &Engine::get().fonts().bitmap(fontFile);
    // The letters point at glyphs of the previous font, so they must be rebuilt. The call is
    // qualified because the constructor comes through here, when no override of a subclass could
    // run.
    Label::layOut();
}

void Label::setAlignment(TextAlign alignment) {
    // exchange stores the new value and returns the old one, so the layout runs only on a real
    // change.
    if (std::exchange(alignment_, alignment) != alignment) layOut();
}

void Label::setMaxLineWidth(float width) {
    if (std::exchange(maxLineWidth_, width) != width) layOut();
}

void Label::setLineSpacing(float spacing) {
    if (std::exchange(lineSpacing_, spacing) != spacing) layOut();
}

float Label::lineHeight() const {
    return font_->lineHeight();
}

void Label::layOut() {
    placeLetters();

    // Spaces are not among the letters, so a line ends with its last letter.
    const auto rightEdge = [](const Letter& letter) { return letter.x + letter.glyph->advance; };
    float width = 0;
    for (const Letter& letter : letters_) width = std::max(width, rightEdge(letter));

    const float share = alignment_ == TextAlign::Left ? 0 : alignment_ == TextAlign::Centre ? 0.5f : 1;
    float shift = 0;
    int line = -1;
    // Going backwards, the first letter met on a line is its last, and its right edge is the
    // line's width. With a width of 100 and a line that ends at 60, the shift is 20 for Centre and
    // 40 for Right.
    for (auto letter = letters_.rbegin(); letter != letters_.rend(); ++letter) {
        if (std::exchange(line, letter->line) != letter->line) shift = (width - rightEdge(*letter)) * share;
        letter->x += shift;
    }

    const auto lines = static_cast<float>(lineCount_);
    // Spacing goes between lines only: three lines of height 20 with spacing 5 take 60 + 10 = 70.
    setContentSize({width, lineCount_ > 0 ? lines * lineHeight() + (lines - 1) * lineSpacing_ : 0});
}

void Label::placeLetters() {
    letters_.clear();
    int line = 0;
    float pen = 0;
    char32_t previous = 0;
    std::size_t lineStart = 0;
    std::size_t wordStart = 0;

    for (std::string_view rest = text(); !rest.empty();) {
        const char32_t character = takeCharacter(rest);
        if (character == '\n') {
            ++line;
            pen = 0;
            lineStart = wordStart = letters_.size();
        }
        const Glyph* glyph = isControlCharacter(character) ? nullptr : font_->glyph(character);
        // Kerning moves the pen before the letter is placed. A control character also becomes the
        // previous one, so letters on either side of it are not kerned as a pair.
        pen += font_->kerning(std::exchange(previous, character), character);
        if (!glyph) continue;

        if (character == ' ') {
            // The next letter pushed will start a new word. The space itself only advances the
            // pen.
            wordStart = letters_.size();
        } else {
            letters_.push_back({glyph, pen, line});
            // A word that is too long for a line of its own overflows rather than breaks.
            if (maxLineWidth_ > 0 && pen + glyph->advance > maxLineWidth_ && wordStart > lineStart) {
                // Moves the whole unfinished word to the next line. If it starts at x 80 and its
                // newest letter is at 95, they go to 0 and 15, and the pen goes back from 95 to 15
                // before the advance is added.
                const float indent = letters_[wordStart].x;
                ++line;
                for (std::size_t i = wordStart; i < letters_.size(); ++i)
                    letters_[i] = {letters_[i].glyph, letters_[i].x - indent, line};
                pen -= indent;
                lineStart = wordStart;
            }
        }
        pen += glyph->advance;
    }
    // A newline at the end counts as a further, empty line: "a\n" has two.
    lineCount_ = text().empty() ? 0 : line + 1;
}

void Label::draw(Renderer& renderer, const Affine& toWorld, float opacity) {
    for (const Letter& letter : letters_) {
        Rect area = letter.glyph->area;
        area.x += letter.x;
        area.y += contentSize().height - static_cast<float>(letter.line) * (lineHeight() + lineSpacing_);
        renderer.drawQuad(*font_->texture(), toWorld, area, letter.glyph->texCoords, color(), opacity);
    }
}

} // namespace verdantia
