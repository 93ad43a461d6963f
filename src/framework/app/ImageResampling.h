/// Bicubic resizing of pictures, as used for the shared screenshot.
#pragma once

#include <array>
#include <cstdint>

namespace verdantia {

struct Image;

class ImageResampling {
public:
    /// The Catmull-Rom cubic through four equally spaced samples, at fraction `t` between `b` and `c`.
    static float CubicHermite(float a, float b, float c, float d, float t);
    /// The pixel's red, green and blue bytes; coordinates outside the picture give its nearest edge.
    static const std::uint8_t* GetPixelClamped(const Image& image, int x, int y);
    /// Red, green and blue at a relative position, (0, 0) being the top left corner.
    static std::array<std::uint8_t, 3> SampleBicubic(const Image& image, float u, float v);
    /// The result is opaque RGBA.
    static Image ResizeImage(const Image& image, int width, int height);
};

} // namespace verdantia
