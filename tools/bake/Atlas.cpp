/*
 * Sorts the pictures of a group onto pages and can then list or paint each page. Backgrounds get
 * pages of their own first; the rest are taken longest side first, and pages are filled one after
 * another until no picture is left. Each page is tried at several widths, with the free rectangles
 * tracked to find room. Placements point to the caller's pictures, which must outlive the pages.
 */
#include "bake/Atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

namespace verdantia::bake {

namespace {

/// A page's sides are multiples of this, which the engine's mipmaps rely on.
constexpr int kPageStep = 32;
constexpr int kWidthStep = 128;
/// A picture with more pixels gets a page to itself: one more draw call costs less than decoding it unseen.
constexpr int kLargestSharedPicture = 400'000;
constexpr int kExtrusion = 3;

struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool contains(const Area& other) const {
        return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
    }
    // Right and bottom are exclusive: areas from 0 to 10 and from 10 to 20 touch but do not
    // overlap.
    bool overlaps(const Area& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

/// The room left on a page, as the largest empty rectangles; they overlap one another.
class FreeSpace {
public:
    FreeSpace(int width, int height) : areas{{0, 0, width, height}} {}

    /// Claims the topmost place that is large enough.
    std::optional<Area> take(int width, int height) {
        std::optional<Area> best;
        for (const Area& area : areas) {
            const Area place{area.left, area.top, area.left + width, area.top + height};
            if (!area.contains(place)) continue;
            // Only the top left corner of each free area is tried, and of equally high places the
            // leftmost wins.
            if (!best || std::tie(place.top, place.left) < std::tie(best->top, best->left)) best = place;
        }
        if (best) remove(*best);
        return best;
    }

private:
    // Replaces each free area that the used one overlaps by the full-length strips left on its
    // four sides. Taking 30 by 20 from the corner of a 100 by 100 area leaves a strip from x 30 at
    // full height and one from y 20 at full width; the other two are empty and are dropped.
    void remove(const Area& used) {
        std::vector<Area> pieces;
        std::erase_if(areas, [&](const Area& area) {
            if (!area.overlaps(used)) return false;
            pieces.insert(pieces.end(), {{area.left, area.top, used.left, area.bottom},
                                         {used.right, area.top, area.right, area.bottom},
                                         {area.left, area.top, area.right, used.top},
                                         {area.left, used.bottom, area.right, area.bottom}});
            return true;
        });
        for (const Area& piece : pieces) {
            if (piece.left >= piece.right || piece.top >= piece.bottom) continue;
            // A strip inside another area adds no room, and areas inside a new strip are dropped
            // in turn, so no area in the list contains another.
            if (std::ranges::any_of(areas, [&](const Area& area) { return area.contains(piece); })) continue;
            std::erase_if(areas, [&](const Area& area) { return piece.contains(area); });
            areas.push_back(piece);
        }
    }

    std::vector<Area> areas;
};

int roundedUp(int side) {
    return (side + kPageStep - 1) / kPageStep * kPageStep;
}

/// As many pictures as fit within that width, on a page cut down to them.
Page fill(int width, const std::vector<const Picture*>& pictures) {
    Page page;
    FreeSpace space(width, kLargestPage);
    for (const Picture* picture : pictures) {
        // A picture without room is skipped, and smaller ones after it may still fit. One of 100
        // by 50 claims 108 by 58 with its padding; in the corner it lands at 4, 4 and needs a page
        // of 128 by 64.
        if (const auto place = space.take(picture->width + 2 * kPadding, picture->height + 2 * kPadding)) {
            page.placements.push_back({picture, place->left + kPadding, place->top + kPadding});
            page.width = std::max(page.width, roundedUp(place->right));
            page.height = std::max(page.height, roundedUp(place->bottom));
        }
    }
    return page;
}

/// The smallest page that holds all the pictures, or else the largest with as many as fit.
Page nextPage(const std::vector<const Picture*>& pictures) {
    const auto large = std::ranges::find_if(
        pictures, [](const Picture* picture) { return picture->width * picture->height > kLargestSharedPicture; });
    if (large != pictures.end()) return fill(kLargestPage, {*large});

    Page best = fill(kLargestPage, pictures);
    for (int width = kLargestPage - kWidthStep; width > 0; width -= kWidthStep) {
        Page page = fill(width, pictures);
        // Narrower pages are tried only as long as they hold every picture, so a smaller page
        // never wins by leaving some out.
        if (page.placements.size() < pictures.size()) break;
        if (page.width * page.height < best.width * best.height) best = std::move(page);
    }
    return best;
}

} // namespace

std::string Page::listing() const {
    std::string lines = fmt::format("page {} {} {} {:d}\n", file, width, height, isBackground);
    for (const auto& [picture, x, y] : placements) {
        lines += fmt::format("picture {}.png {} {} {} {}\n", picture->name, x, y, picture->width, picture->height);
        if (!picture->rig.empty()) lines += fmt::format("rig {}.png {}\n", picture->name, picture->rig);
    }
    return lines;
}

Image Page::paint() const {
    Image image(width, height);
    for (const auto& [picture, x, y] : placements) {
        image.paste(decodeQoi(picture->qoi), x, y, isBackground ? 0 : kExtrusion);
    }
    return image;
}

std::vector<Page> packGroup(const std::string& group, std::vector<const Picture*> pictures) {
    std::vector<Page> pages;
    std::erase_if(pictures, [&pages](const Picture* picture) {
        if (!picture->isBackground()) return false;
        // Neither padded nor rounded up: the page is exactly the picture, under the picture's own
        // name.
        pages.push_back({picture->name + ".qoi", picture->width, picture->height, true, {{picture, 0, 0}}});
        return true;
    });
    // The stable sort keeps pictures of equal length in the order given, so the same input gives
    // the same pages.
    std::ranges::stable_sort(pictures, std::greater(),
                             [](const Picture* picture) { return std::max(picture->width, picture->height); });
    for (int number = 1; !pictures.empty(); ++number) {
        // Each picture left here must be no larger than `kLargestPicture` on either side. One that
        // fits on no page would stay in the list and the loop would not end.
        Page& page = pages.emplace_back(nextPage(pictures));
        page.file = fmt::format("{}-{}.qoi", group, number);
        for (const Page::Placement& placement : page.placements) std::erase(pictures, placement.picture);
    }
    return pages;
}

} // namespace verdantia::bake
