#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace verdantia {

using Rgba = std::array<std::uint8_t, 4>;

/// Decodes a QOI picture a piece at a time, so that an atlas page never has to lie in memory whole.
class QoiReader {
public:
    /// The bytes must outlive the reader. What is not QOI has size 0.
    explicit QoiReader(std::string_view bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    /// The next pixels, row by row from the top. False when the data ends early.
    bool read(std::span<Rgba> pixels);

private:
    std::string_view rest_;
    int width_ = 0;
    int height_ = 0;
    Rgba last_{0, 0, 0, 255};
    std::array<Rgba, 64> seen_{};
    /// How many more times `last_` comes.
    std::size_t run_ = 0;
};

} // namespace verdantia
