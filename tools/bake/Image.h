/// Pixels in memory, and the rectangles that measure them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdantia::bake {

struct Point {
    double x = 0;
    double y = 0;
};

/// A rectangle in the coordinates of a drawing: y points down.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Box grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Box scaled(double factor) const { return {x * factor, y * factor, width * factor, height * factor}; }
    Box joined(const Box& other) const;
};

/// Premultiplied 0xAARRGGBB words, row by row from the top, as cairo draws them.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Image(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }

    bool isOpaque() const;
    /// The smallest rectangle around everything drawn; none if the image is blank.
    std::optional<Box> ink() const;
    /// Copies a picture to (left, top) and repeats its edge pixels `extrusion` pixels outward.
    void paste(const Image& picture, int left, int top, int extrusion);
};

std::string encodeQoi(const Image& image);
Image decodeQoi(std::string_view bytes);

} // namespace verdantia::bake
