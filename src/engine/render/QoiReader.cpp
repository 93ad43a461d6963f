#include "engine/render/QoiReader.h"

#include <algorithm>

namespace verdantia {
namespace {

constexpr std::size_t kHeaderBytes = 14;
/// The end marker is longer still, so a whole file never comes this close to its end.
constexpr std::ptrdiff_t kLongestChunk = 5;

// A chunk's kind is its top two bits. The fourth kind is a run, but for the two bytes that announce a whole colour.
enum Kind { kIndex, kSmallStep, kLumaStep };
constexpr std::uint8_t kRgb = 0xfe;
constexpr std::uint8_t kRgba = 0xff;

int bigEndian(std::string_view bytes) {
    unsigned value = 0;
    for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
    return static_cast<int>(value);
}

Rgba stepped(Rgba pixel, int red, int green, int blue) {
    return {static_cast<std::uint8_t>(pixel[0] + red), static_cast<std::uint8_t>(pixel[1] + green),
            static_cast<std::uint8_t>(pixel[2] + blue), pixel[3]};
}

} // namespace

QoiReader::QoiReader(std::string_view bytes) {
    if (bytes.size() < kHeaderBytes || !bytes.starts_with("qoif")) return;
    width_ = bigEndian(bytes.substr(4, 4));
    height_ = bigEndian(bytes.substr(8, 4));
    rest_ = bytes.substr(kHeaderBytes);
}

bool QoiReader::read(std::span<Rgba> pixels) {
    const auto* const start = reinterpret_cast<const std::uint8_t*>(rest_.data());
    const auto* const end = start + rest_.size();
    const std::uint8_t* in = start;
    Rgba* out = pixels.data();
    Rgba* const full = out + pixels.size();
    Rgba pixel = last_;
    std::size_t run = run_;

    // One pixel a chunk, but for runs, which are filled at once.
    while (true) {
        const std::size_t count = std::min(run, static_cast<std::size_t>(full - out));
        out = std::fill_n(out, count, pixel);
        run -= count;
        if (out == full || end - in < kLongestChunk) break;

        for (; out != full && end - in >= kLongestChunk; ++out) {
            const std::uint8_t chunk = *in++;
            const int payload = chunk & 0x3f;
            if (chunk == kRgb || chunk == kRgba) {
                pixel = {in[0], in[1], in[2], chunk == kRgba ? in[3] : pixel[3]};
                in += chunk == kRgba ? 4 : 3;
            } else if (chunk >> 6 == kIndex) {
                pixel = seen_[payload];
            } else if (chunk >> 6 == kSmallStep) {
                pixel = stepped(pixel, (payload >> 4) - 2, (payload >> 2 & 3) - 2, (payload & 3) - 2);
            } else if (chunk >> 6 == kLumaStep) {
                const int green = payload - 32;
                pixel = stepped(pixel, green + (*in >> 4) - 8, green, green + (*in & 15) - 8);
                ++in;
            } else {
                run = payload + 1;
            }
            seen_[(pixel[0] * 3 + pixel[1] * 5 + pixel[2] * 7 + pixel[3] * 11) % seen_.size()] = pixel;
            if (run > 0) break;
            *out = pixel;
        }
    }

    rest_.remove_prefix(in - start);
    last_ = pixel;
    run_ = run;
    return out == full;
}

} // namespace verdantia
