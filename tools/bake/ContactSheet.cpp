/*
 * Builds one PNG that shows chosen drawings in captioned rows. Subjects become cells, the cells
 * are rendered in parallel, laid out by the size of their pictures, and pasted over a ground that
 * already carries the captions. That order matters, since layOut reads the rendered images and
 * drawGround reads the positions that layOut stores. Cells point into the Library, which has to
 * outlive them.
 */
#include "bake/ContactSheet.h"

#include "bake/Canvas.h"
#include "bake/Library.h"
#include "bake/Parallel.h"

#include <cairo.h>
#include <fmt/core.h>

#include <filesystem>

namespace verdantia::bake {

namespace fs = std::filesystem;

namespace {

constexpr double kSwingDegrees = 10;
constexpr int kGap = 14;
constexpr int kCaptionHeight = 20;
constexpr int kCaptionLetterWidth = 7;

struct Cell {
    std::string caption;
    Selection selection;
    Image image{0, 0};
    int x = 0, y = 0;
};

// Swaps a limb for the one whose id adds _blink, so eyes gives way to eyes_blink; limbs without
// such a twin stay as they are.
Selection blinking(Selection puppet) {
    for (const Part*& limb : puppet.parts) {
        for (const Part& other : puppet.source->parts) {
            if (other.id == limb->id + "_blink") limb = &other;
        }
    }
    return puppet;
}

// With swing, a puppet gets two more cells without captions: one turned by -10 degrees, one by 10
// with the blinking limbs.
void addCells(std::vector<Cell>& cells, const std::string& caption, const Selection& selection, bool swing) {
    cells.push_back({caption, selection});
    if (!swing || selection.source->kind != Source::Kind::Puppet) return;
    cells.push_back({"", {selection.source, selection.parts, -kSwingDegrees}});
    cells.push_back({"", blinking({selection.source, selection.parts, kSwingDegrees})});
}

// The added slashes let a path match itself but keep art/puppets2 from counting as below
// art/puppets. Both paths must exist for fs::canonical.
bool isAtOrBelow(const std::string& file, const std::string& path) {
    return (fs::canonical(file).string() + "/").starts_with(fs::canonical(path).string() + "/");
}

std::vector<Cell> chooseCells(const Library& library, const ContactSheetOptions& options) {
    std::vector<Cell> cells;
    for (const std::string& subject : options.subjects) {
        // An existing path wins over a name; anything else is looked up by name, which throws if
        // it is unknown.
        if (!fs::exists(subject)) {
            addCells(cells, subject, library.find(subject), options.swing);
            continue;
        }
        for (const Source& source : library.sources()) {
            if (!isAtOrBelow(source.path, subject)) continue;
            if (source.kind == Source::Kind::Puppet) {
                addCells(cells, source.name, {&source, source.visibleParts()}, options.swing);
            } else if (source.kind == Source::Kind::Sheet) {
                for (const Part& part : source.parts) cells.push_back({part.picture, {&source, {&part}}});
            }
        }
    }
    if (cells.empty()) throw std::runtime_error("there is nothing to show");
    return cells;
}

std::string guidesFor(const Selection& selection, const Box& view) {
    std::string marks =
        fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}"/>)", view.x, view.y, view.width, view.height);
    if (selection.source->kind == Source::Kind::Puppet) {
        marks += R"(<path d="M-30 0h60M0 -30v60"/>)";
        for (const Part* limb : selection.parts) {
            marks += fmt::format(R"(<circle cx="{}" cy="{}" r="4"/>)", limb->pivot.x, limb->pivot.y);
        }
    }
    return R"(<g fill="none" stroke="#f0f" stroke-width="2">)" + marks + "</g>";
}

Image drawCell(const Library& library, const Selection& selection, const ContactSheetOptions& options) {
    const Box view = library.bounds(selection);
    // The guides join the markup after the view is measured, so they don't enlarge it.
    const std::string guides = options.guides ? guidesFor(selection, view) : "";
    return renderSvg(library.markup(selection) + guides, view, options.scale * selection.source->scale);
}

/// Places the cells in rows, each row standing on one line, and returns the rectangle that they need.
Box layOut(std::vector<Cell>& cells, int width) {
    Box sheet;
    for (auto row = cells.begin(); row != cells.end();) {
        int x = kGap, height = 0;
        auto end = row;
        for (; end != cells.end(); ++end) {
            const int room = std::max(end->image.width, int(end->caption.size()) * kCaptionLetterWidth) + kGap;
            // The first cell of a row is taken even if it is too wide; otherwise the row would
            // stay empty and the loop would not end.
            if (end != row && x + room > width) break;
            end->x = x;
            x += room;
            height = std::max(height, end->image.height);
        }
        // Lines up the bottom edges: in a first row with heights 50 and 80, y is 44 and 14, and
        // both end at 94. The loop also moves on to the next row.
        for (; row != end; ++row) row->y = int(sheet.height) + kGap + height - row->image.height;
        sheet.width = std::max<double>(sheet.width, x);
        sheet.height += kGap + height + kCaptionHeight;
    }
    return sheet;
}

Image drawGround(const std::vector<Cell>& cells, const Box& sheet, const std::string& colour) {
    std::string markup = fmt::format(R"(<rect width="100%" height="100%" fill="{}"/>)", colour);
    for (const Cell& cell : cells) {
        // The baseline lies 15 below the picture, inside the 20 kept for captions.
        markup += fmt::format(R"(<text x="{}" y="{}" font-family="Dosis" font-weight="bold" font-size="15">{}</text>)",
                              cell.x, cell.y + cell.image.height + 15, cell.caption);
    }
    return renderSvg(markup, sheet);
}

} // namespace

void writeContactSheet(const ContactSheetOptions& options) {
    const Library library(options.artFolder);
    std::vector<Cell> cells = chooseCells(library, options);
    inParallel(cells.size(), [&](size_t index) {
        Cell& cell = cells[index];
        cell.image = blaming(cell.selection.source->path, [&] { return drawCell(library, cell.selection, options); });
    });

    // layOut runs as an argument, so the cells have their places before drawGround's body reads
    // them.
    Image sheet = drawGround(cells, layOut(cells, options.width), options.ground);
    for (Cell& cell : cells) {
        const Canvas canvas = canvasOn(sheet);
        const Canvas picture = canvasOn(cell.image);
        cairo_set_source_surface(canvas.get(), cairo_get_target(picture.get()), cell.x, cell.y);
        cairo_paint(canvas.get());
    }
    writePng(sheet, options.pngFile);
}

} // namespace verdantia::bake
