/*
 * Draws the characters from space to tilde with cairo, white with a coloured outline, and arranges
 * them in rows on a sheet, with a text table of where each one lies and how it is placed on a
 * line. The font's XML gives the style. Each character is drawn twice: once on a roomy scratch
 * image to find its ink, and again on an image cut to that size.
 */
#include "bake/BitmapFont.h"

#include "bake/Canvas.h"

#include <cairo-ft.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace verdantia::bake {

namespace {

constexpr int kSheetWidth = 1000;
constexpr int kGap = 6;

struct Style {
    double size = 0;
    int lineHeight = 0;
    int baseline = 0;
    double tracking = 0;
    double spaceWidth = 0;
    double outline = 0;
    unsigned outlineColour = 0;
};

struct Glyph {
    char character = 0;
    Image image{0, 0};
    /// Of the image's top left corner, from the pen at the top of the line.
    int offsetX = 0, offsetY = 0;
    double advance = 0;
};

Style styleOf(pugi::xml_node font) {
    const Style style{.size = font.attribute("size").as_double(),
                      .lineHeight = font.attribute("line-height").as_int(),
                      .baseline = font.attribute("baseline").as_int(),
                      .tracking = font.attribute("tracking").as_double(),
                      .spaceWidth = font.attribute("space").as_double(),
                      .outline = font.attribute("outline").as_double(),
                      .outlineColour = font.attribute("outline-colour").as_uint()};
    // A missing attribute reads as zero, so this also catches a size or line height that was left
    // out. The other attributes may be absent.
    if (style.size <= 0 || style.lineHeight <= 0) throw std::runtime_error("a font needs a size and a line-height");
    return style;
}

using Typeface = std::unique_ptr<cairo_font_face_t, void (*)(cairo_font_face_t*)>;

// Reports no failure itself. A file that cannot be used puts the cairo context into an error
// state, which `drawCharacter` checks after drawing.
Typeface openTypeface(const std::string& file) {
    const std::unique_ptr<FcPattern, void (*)(FcPattern*)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FILE, reinterpret_cast<const FcChar8*>(file.c_str()));
    FcPatternAddBool(pattern.get(), FC_HINTING, FcFalse);
    return {cairo_ft_font_face_create_for_pattern(pattern.get()), cairo_font_face_destroy};
}

/// Draws the character with its baseline starting at `pen`, and returns its advance.
double drawCharacter(Image& image, char character, Point pen, const Typeface& typeface, const Style& style) {
    const Canvas canvas = canvasOn(image);
    cairo_t* cairo = canvas.get();
    cairo_font_options_t* options = cairo_font_options_create();
    // Keeps advances from being rounded to whole pixels; the table stores them with two decimals.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cairo, options);
    cairo_font_options_destroy(options);
    cairo_set_font_face(cairo, typeface.get());
    cairo_set_font_size(cairo, style.size);

    const std::string text(1, character);
    cairo_text_extents_t extents{};
    cairo_text_extents(cairo, text.c_str(), &extents);
    cairo_move_to(cairo, pen.x, pen.y);
    cairo_text_path(cairo, text.c_str());
    // The colour is read as 0xRRGGBB: 0x336699 gives 0.2, 0.4 and 0.6.
    const auto channel = [&style](int shift) { return (style.outlineColour >> shift & 0xff) / 255.0; };
    cairo_set_source_rgb(cairo, channel(16), channel(8), channel(0));
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    // A stroke lies half on each side of the path. An outline of 3 is stroked 6 wide, and the
    // white fill, drawn afterwards, covers the inner half and leaves 3 outside.
    cairo_set_line_width(cairo, 2 * style.outline);
    cairo_stroke_preserve(cairo);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_fill(cairo);
    if (cairo_status(cairo) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("the typeface cannot be drawn");
    return extents.x_advance + style.tracking;
}

Glyph makeGlyph(char character, const Typeface& typeface, const Style& style) {
    const int margin = style.lineHeight;
    // The pen starts one line height in from the left, which leaves room for ink that reaches
    // outside the line. With a line height of 40 and a baseline of 30, the scratch image is 120
    // square and the baseline lies at 70.
    Image scratch(3 * margin, 3 * margin);
    // Half the tracking goes before the character; the advance includes all of it, so the other
    // half follows.
    const Point pen{margin + style.tracking / 2, double(margin + style.baseline)};
    const double advance = drawCharacter(scratch, character, pen, typeface, style);
    const std::optional<Box> ink = scratch.ink();
    // A character without ink, such as the space, keeps an empty image and is at least
    // `spaceWidth` wide.
    if (!ink) return {.character = character, .advance = std::max(advance, style.spaceWidth)};

    const Box box = ink->grown(1);
    Glyph glyph{character, Image(int(box.width), int(box.height)), int(box.x) - margin, int(box.y) - margin, advance};
    drawCharacter(glyph.image, character, {pen.x - box.x, pen.y - box.y}, typeface, style);
    return glyph;
}

} // namespace

Baked bakeFont(const Source& font, const std::string& typefaceFile) {
    const Style style = styleOf(font.root());
    const Typeface typeface = openTypeface(typefaceFile);
    std::vector<Glyph> glyphs;
    for (char character = ' '; character <= '~'; ++character) glyphs.push_back(makeGlyph(character, typeface, style));
    // With heights ascending, the last glyph of a row is its tallest, so the sheet's height is
    // always the bottom of the current row.
    std::ranges::stable_sort(glyphs, {}, [](const Glyph& glyph) { return glyph.image.height; });

    std::string table = fmt::format("font {}.png {}\n", font.name, style.lineHeight);
    Image sheet(kSheetWidth, 0);
    int x = 0, y = 0;
    for (const Glyph& glyph : glyphs) {
        // A glyph 30 wide at x 980 would end at 1010, so it starts a new row; below a sheet 120
        // high, that row begins at 126.
        if (x + glyph.image.width > kSheetWidth) {
            x = 0;
            y = sheet.height + kGap;
        }
        sheet.height = y + glyph.image.height;
        // The width stays the same, so growing the pixels only adds rows at the bottom and leaves
        // the glyphs already pasted in place.
        sheet.pixels.resize(size_t(sheet.width) * sheet.height);
        sheet.paste(glyph.image, x, y, 0);
        table += fmt::format("glyph {} {} {} {} {} {} {} {:.2f}\n", int(glyph.character), x, y, glyph.image.width,
                             glyph.image.height, glyph.offsetX, glyph.offsetY, glyph.advance);
        x += glyph.image.width + kGap;
    }
    return {{Picture::of(font.name, sheet)}, table};
}

} // namespace verdantia::bake
