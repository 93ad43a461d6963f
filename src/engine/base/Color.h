#pragma once

/// Colours: bytes for tints, floats where they are blended over time.

#include <cstdint>

namespace verdantia {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr int kOpaque = 255;

/// Channels from 0 to 1, not premultiplied.
struct ColorF {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

} // namespace verdantia
