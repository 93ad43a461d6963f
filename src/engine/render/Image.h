#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdantia {

/// Pixels in memory: tightly packed RGB or RGBA bytes, top row first.
struct Image {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> pixels;

    /// PNG, JPEG or QOI; RGB unless the file has transparency. Nothing when it is unreadable or absurdly large.
    static std::optional<Image> load(const std::string& path);
    static std::optional<Image> decode(std::string_view bytes);
    bool savePng(const std::string& path) const;

    const std::uint8_t* pixel(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * channels];
    }
};

} // namespace verdantia
