/*
 * Measures boxes and pixels, and copies pictures with their edges repeated outward.
 */
#include "bake/Image.h"

#include <algorithm>

namespace verdantia::bake {

Box Box::joined(const Box& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

bool Image::isOpaque() const {
    // The top byte is alpha; an image without pixels counts as opaque.
    return std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel >> 24 == 0xff; });
}

std::optional<Box> Image::ink() const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) == 0) continue;
            // Right and bottom lie one past the last drawn pixel, so a single one at (3, 5) gives
            // a box of 1 by 1 there. Rows run downward, so bottom needs no max.
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right == 0) return std::nullopt;
    return Box{double(left), double(top), double(right - left), double(bottom - top)};
}

void Image::paste(const Image& picture, int left, int top, int extrusion) {
    for (int y = -extrusion; y < picture.height + extrusion; ++y) {
        // Clamping repeats the edges: a width of 10 at left 20 with extrusion 2 fills columns 18
        // to 31, which must lie inside this image.
        const int row = std::clamp(y, 0, picture.height - 1);
        for (int x = -extrusion; x < picture.width + extrusion; ++x) {
            at(left + x, top + y) = picture.at(std::clamp(x, 0, picture.width - 1), row);
        }
    }
}

} // namespace verdantia::bake
