/*
 * Turns PNG, JPEG and QOI bytes into tightly packed pixels, and packed pixels into a PNG file.
 * decode() reads the claimed size straight from the header and refuses large or unknown input
 * before SDL_image sees it; load() only adds the reading of the file. toImage() then brings the
 * decoded surface to RGB or RGBA and copies it without row padding.
 */
#include "engine/render/Image.h"

#include "engine/io/Files.h"
#include "engine/render/Surface.h"

#include <SDL_image.h>

#include <algorithm>

namespace verdantia {
namespace {

constexpr unsigned kLargestSide = 8192;

// Bytes past the end are left out, so a short header gives a smaller number or 0. The offset is
// clamped because substr() throws beyond the end.
unsigned bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    unsigned value = 0;
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), length))
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

std::optional<unsigned> longerJpegSide(std::string_view bytes) {
    // A segment is a two-byte marker and a length that counts itself but not the marker: from 2,
    // with a length of 16, the next segment starts at 20.
    for (std::size_t at = 2; at < bytes.size() && bytes[at] == '\xff'; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const unsigned marker = bigEndian(bytes, at + 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2) return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
    }
    return std::nullopt;
}

/// From the header alone: a small download can claim gigabytes of pixels. Nothing for a format that we do not read.
std::optional<unsigned> longerSide(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    if (bytes.starts_with("qoif")) return std::max(bigEndian(bytes, 4, 4), bigEndian(bytes, 8, 4));
    if (bytes.starts_with("\xff\xd8")) return longerJpegSide(bytes);
    return std::nullopt;
}

} // namespace

std::optional<Image> toImage(Surface surface) {
    if (!surface) return std::nullopt;
    // A palette counts as transparency because its entries can carry alpha.
    const bool alpha = surface->format->Amask != 0 || surface->format->palette || SDL_HasColorKey(surface.get());
    const Surface converted(
        SDL_ConvertSurfaceFormat(surface.get(), alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0));
    if (!converted) return std::nullopt;

    Image image{converted->w, converted->h, alpha ? 4 : 3};
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * image.channels;
    image.pixels.reserve(rowBytes * image.height);
    const auto* row = static_cast<const std::uint8_t*>(converted->pixels);
    // SDL may pad its rows: an RGB row 5 pixels wide holds 15 bytes but can have a pitch of 16.
    for (int y = 0; y < image.height; ++y, row += converted->pitch)
        image.pixels.insert(image.pixels.end(), row, row + rowBytes);
    return image;
}

std::optional<Image> Image::load(const std::string& path) {
    const auto bytes = readFile(path);
    return bytes ? decode(*bytes) : std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    const auto side = longerSide(bytes);
    if (!side || *side > kLargestSide) return std::nullopt;
    return toImage(Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
}

bool Image::savePng(const std::string& path) const {
    if (pixels.empty()) return false;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels.data()), width, height, channels * 8, width * channels,
        channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24));
    if (!surface) return false;

    // Encoded in memory first, since SDL does not report a write that fell short. The room is for the worst case.
    std::string encoded(static_cast<std::size_t>(width + 1) * height * 5 + 4096, '\0');
    SDL_RWops* out = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
    if (!out) return false;
    // The 0 keeps the stream open, since its position afterwards tells how many bytes the PNG
    // took.
    const bool encodedWell = IMG_SavePNG_RW(surface.get(), out, 0) == 0;
    encoded.resize(SDL_RWtell(out));
    SDL_RWclose(out);
    return encodedWell && writeFile(path, encoded);
}

} // namespace verdantia
