#include "bake/Drawings.h"

#include "bake/Atlas.h"
#include "bake/Canvas.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace verdantia::bake {

namespace {

/// A cropped limb keeps a clear border, so that its edge stays smooth while it turns.
constexpr double kBorder = 1;
/// An anchor on a picture's edge may shave this much off: the border and half an outline.
constexpr double kShavingAllowed = 4.5;

struct Span {
    double start = 0;
    double length = 0;
};

/// The shortest span that covers `ink` and has `pivot` at `fraction` of its length.
Span padded(Span ink, double pivot, double fraction, const std::string& limb) {
    double length = 1;
    const auto cover = [&](double reach, double share) {
        if (share > 0) {
            length = std::max(length, std::ceil(reach / share));
        } else if (reach > kShavingAllowed) {
            throw std::runtime_error(fmt::format("the data-anchor of {} would cut {:.0f} units off it", limb, reach));
        }
    };
    cover(pivot - ink.start, fraction);
    cover(ink.start + ink.length - pivot, 1 - fraction);
    return {pivot - fraction * length, length};
}

/// The closed eyes that go with open ones, or the other way round.
const Part* twinOf(const Source& puppet, const Part& limb) {
    const auto twin = std::ranges::find_if(puppet.parts, [&limb](const Part& other) {
        return other.id == limb.id + "_blink" || limb.id == other.id + "_blink";
    });
    return twin == puppet.parts.end() ? nullptr : &*twin;
}

/// The rectangle of a limb's picture, in design units.
Box canvasOf(const Library& library, const Source& puppet, const Part& limb, Point pivot) {
    if (limb.box) return limb.box->scaled(puppet.scale);
    Selection selection{&puppet, {&limb}};
    std::optional<Point> anchor = limb.anchor;
    if (const Part* twin = twinOf(puppet, limb)) {
        if (twin->pivot.x != limb.pivot.x || twin->pivot.y != limb.pivot.y) {
            throw std::runtime_error(limb.id + " and " + twin->id + " need the same data-pivot");
        }
        selection.parts.push_back(twin);
        if (!anchor) anchor = twin->anchor.value_or(Point{0.5, 0.5});
    }
    const Box ink = library.bounds(selection).scaled(puppet.scale).grown(kBorder);
    if (!anchor) return {ink.x, ink.y, std::ceil(ink.width), std::ceil(ink.height)};
    const Span across = padded({ink.x, ink.width}, pivot.x, anchor->x, limb.id);
    const Span down = padded({ink.y, ink.height}, pivot.y, 1 - anchor->y, limb.id);
    return {across.start, down.start, across.length, down.length};
}

Picture draw(const Library& library, const Source& source, const Part& part, const Box& view) {
    const Image image = renderSvg(library.markup({&source, {&part}}), view, source.scale);
    const Picture picture = Picture::of(part.picture, image);
    if (!image.ink()) throw std::runtime_error(part.id + " draws nothing");
    if (picture.isBackground() && !image.isOpaque()) throw std::runtime_error(part.id + " is not opaque all over");
    if (!picture.isBackground() && std::max(image.width, image.height) > kLargestPicture) {
        throw std::runtime_error(part.id + " is too large for an atlas page");
    }
    return picture;
}

/// Four decimals, and never "-0".
double tidy(double number) {
    return std::round(number * 1e4) / 1e4 + 0.0;
}

} // namespace

Baked bakeSheet(const Library& library, const Source& sheet) {
    Baked baked;
    for (const Part& part : sheet.parts) baked.pictures.push_back(draw(library, sheet, part, part.box.value()));
    return baked;
}

Baked bakePuppet(const Library& library, const Source& puppet) {
    Baked baked;
    for (const Part& limb : puppet.parts) {
        const Point pivot{limb.pivot.x * puppet.scale, limb.pivot.y * puppet.scale};
        const Box canvas = canvasOf(library, puppet, limb, pivot);
        Picture& picture = baked.pictures.emplace_back(draw(library, puppet, limb, canvas.scaled(1 / puppet.scale)));
        picture.rig = fmt::format("{} {} {} {}", tidy((pivot.x - canvas.x) / canvas.width),
                                  tidy((canvas.bottom() - pivot.y) / canvas.height), tidy(pivot.x), tidy(-pivot.y));
    }
    return baked;
}

} // namespace verdantia::bake
