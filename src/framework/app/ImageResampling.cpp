/*
 * Resizes a picture by sampling the source once for each target pixel. ResizeImage turns a target
 * column and row into relative positions, SampleBicubic reads the sixteen source pixels around
 * that spot, and CubicHermite blends them, first along rows and then down the four results. Reads
 * outside the picture are clamped to its edge, so borders need no special case.
 */
#include "framework/app/ImageResampling.h"

#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace verdantia {
namespace {

/// From 0 for the first pixel to 1 for the last; a lone pixel samples the middle.
float RelativePosition(int index, int count) {
    // Five pixels give 0, 0.25, 0.5, 0.75 and 1. The test also avoids dividing by zero.
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.5f;
}

} // namespace

float ImageResampling::CubicHermite(float a, float b, float c, float d, float t) {
    const float cubic = -a / 2 + 3 * b / 2 - 3 * c / 2 + d / 2;
    const float square = a - 5 * b / 2 + 2 * c - d / 2;
    const float linear = -a / 2 + c / 2;
    return cubic * t * t * t + square * t * t + linear * t + b;
}

// Needs a picture of at least one pixel, since std::clamp requires its upper bound not to be below
// 0.
const std::uint8_t* ImageResampling::GetPixelClamped(const Image& image, int x, int y) {
    return image.pixel(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
}

std::array<std::uint8_t, 3> ImageResampling::SampleBicubic(const Image& image, float u, float v) {
    const float x = u * static_cast<float>(image.width) - 0.5f;
    const float y = v * static_cast<float>(image.height) - 0.5f;
    const float across = x - std::floor(x);
    const float down = y - std::floor(y);

    float rows[3][4];
    for (int row = 0; row < 4; ++row) {
        const std::uint8_t* p[4];
        for (int column = 0; column < 4; ++column)
            p[column] = GetPixelClamped(image, static_cast<int>(x) + column - 1, static_cast<int>(y) + row - 1);
        for (int c = 0; c < 3; ++c) rows[c][row] = CubicHermite(p[0][c], p[1][c], p[2][c], p[3][c], across);
    }

    std::array<std::uint8_t, 3> color{};
    for (int c = 0; c < 3; ++c) {
        const float value = CubicHermite(rows[c][0], rows[c][1], rows[c][2], rows[c][3], down);
        // The cubic can overshoot: 0, 255, 255, 0 at 0.5 gives 286.875, which would not fit a
        // byte.
        color[c] = static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
    }
    return color;
}

Image ImageResampling::ResizeImage(const Image& image, int width, int height) {
    if (image.pixels.empty() || width <= 0 || height <= 0) return {};
    Image resized{.width = width, .height = height, .channels = 4};
    // The cast comes first so that the product is computed in std::size_t and not in int.
    resized.pixels.reserve(static_cast<std::size_t>(width) * height * resized.channels);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const auto color = SampleBicubic(image, RelativePosition(column, width), RelativePosition(row, height));
            resized.pixels.insert(resized.pixels.end(), {color[0], color[1], color[2], 255});
        }
    }
    return resized;
}

} // namespace verdantia
