// The QOI image format, which decodes several times faster than PNG.
#include "bake/Image.h"

#include <array>
#include <stdexcept>

namespace verdantia::bake {

namespace {

// The top two bits of a chunk's first byte tell four kinds apart and the low six carry data. kRgb
// and kRgba are whole bytes at the top of the kRun range.
enum Chunk : uint8_t { kIndex = 0x00, kDiff = 0x40, kLuma = 0x80, kRun = 0xc0, kRgb = 0xfe, kRgba = 0xff };
// A run is stored less one, so 62 gives 0xc0 | 61 = 0xfd. One of 63 would give 0xfe, which is
// kRgb.
constexpr int kLongestRun = 62;
constexpr std::string_view kMagic = "qoif";

struct Colour {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Colour of(uint32_t word) {
        return {uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word), uint8_t(word >> 24)};
    }
    uint32_t word() const { return uint32_t(a) << 24 | r << 16 | g << 8 | b; }
    // Encoder and decoder must agree on this hash, since an index chunk holds only the slot.
    // Opaque black gives 255 * 11 = 2805, and 2805 % 64 = 53.
    int slot() const { return (r * 3 + g * 5 + b * 7 + a * 11) % 64; }
    Colour shifted(int dr, int dg, int db) const { return {uint8_t(r + dr), uint8_t(g + dg), uint8_t(b + db), a}; }
    bool operator==(const Colour&) const = default;
};

template <typename... Bytes>
void put(std::string& out, Bytes... bytes) {
    (out.push_back(char(bytes)), ...);
}

bool within(int value, int reach) {
    return value >= -reach && value < reach;
}

void putChange(std::string& out, Colour from, Colour to) {
    // The cast wraps the difference, so from 255 to 1 is -254, which becomes 2. The decoder adds
    // modulo 256 and comes back to 1.
    const int dr = int8_t(to.r - from.r), dg = int8_t(to.g - from.g), db = int8_t(to.b - from.b);
    if (to.a != from.a) {
        put(out, kRgba, to.r, to.g, to.b, to.a);
    } else if (within(dr, 2) && within(dg, 2) && within(db, 2)) {
        put(out, kDiff | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2));
    } else if (within(dg, 32) && within(dr - dg, 8) && within(db - dg, 8)) {
        // Red and blue are stored relative to green. Changes of 12, 10 and 9 give the bytes 0x80 |
        // 42 = 0xaa and 10 << 4 | 7 = 0xa7.
        put(out, kLuma | (dg + 32), (dr - dg + 8) << 4 | (db - dg + 8));
    } else {
        put(out, kRgb, to.r, to.g, to.b);
    }
}

} // namespace

std::string encodeQoi(const Image& image) {
    std::string out(kMagic);
    for (int side : {image.width, image.height}) put(out, side >> 24, side >> 16, side >> 8, side);
    put(out, 4, 0); // RGBA, sRGB

    std::array<Colour, 64> seen;
    Colour previous{.a = 255};
    int run = 0;
    const auto endRun = [&] {
        if (run > 0) put(out, kRun | (run - 1));
        run = 0;
    };
    for (uint32_t word : image.pixels) {
        const Colour colour = Colour::of(word);
        if (colour == previous) {
            if (++run == kLongestRun) endRun();
            continue;
        }
        // The pending run stands for earlier pixels, so it has to be written before this pixel's
        // chunk.
        endRun();
        if (seen[colour.slot()] == colour) {
            put(out, kIndex | colour.slot());
        } else {
            putChange(out, previous, colour);
        }
        previous = seen[colour.slot()] = colour;
    }
    // A picture that ends in equal pixels still has its last run pending.
    endRun();
    put(out, 0, 0, 0, 0, 0, 0, 0, 1);
    return out;
}

Image decodeQoi(std::string_view bytes) {
    if (!bytes.starts_with(kMagic)) throw std::runtime_error("not a QOI image");
    size_t position = kMagic.size();
    // at() throws when the data ends too early.
    const auto next = [&] { return uint8_t(bytes.at(position++)); };
    std::array<int, 2> size{};
    for (int byte = 0; byte < 8; ++byte) size[byte / 4] = size[byte / 4] << 8 | next();
    // Skips the two bytes for channels and colour space.
    position += 2;

    Image image(size[0], size[1]);
    std::array<Colour, 64> seen;
    Colour colour{.a = 255};
    int run = 0;
    for (uint32_t& word : image.pixels) {
        if (run > 0) {
            --run;
        } else if (const uint8_t chunk = next(); chunk >= kRgb) {
            // Braces evaluate from left to right, so the bytes are read as red, green, blue and
            // then alpha.
            colour = {next(), next(), next(), chunk == kRgba ? next() : colour.a};
        } else if (chunk >= kRun) {
            // The count is stored less one and this pixel uses up that one: 0xc5 leaves 5, for six
            // equal pixels in all.
            run = chunk - kRun;
        } else if (chunk >= kLuma) {
            const int dg = chunk - kLuma - 32, rest = next();
            colour = colour.shifted(dg + (rest >> 4) - 8, dg, dg + (rest & 15) - 8);
        } else if (chunk >= kDiff) {
            colour = colour.shifted((chunk >> 4 & 3) - 2, (chunk >> 2 & 3) - 2, (chunk & 3) - 2);
        } else {
            colour = seen[chunk];
        }
        seen[colour.slot()] = colour;
        word = colour.word();
    }
    return image;
}

} // namespace verdantia::bake
