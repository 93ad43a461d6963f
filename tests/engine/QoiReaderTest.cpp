#include "engine/render/QoiReader.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace verdantia {
namespace {

constexpr Rgba kFirst{10, 20, 30, 255};

/// Ten pixels in a row, with a chunk of every kind, and runs that cross the ends of reads.
std::string TenPixels() {
    std::string bytes{"qoif\0\0\0\x0a\0\0\0\x01\x04\x00", 14};
    bytes += "\xfe\x0a\x14\x1e"; // the whole colour
    bytes += "\xc2";             // a run of three more
    bytes += "\x76";             // red +1, green -1
    bytes += "\xa5\xa5";         // green +5, red 2 more, blue 3 less
    bytes += "\xff\xc8\x64\x32\x80";
    bytes += "\x09"; // the first colour again, by its place in the index
    bytes += "\xc1"; // a run of two
    return bytes + std::string("\0\0\0\0\0\0\0\x01", 8);
}

TEST(QoiReader, DecodesEveryKindOfChunkWhateverTheReadsThatItIsCutInto) {
    const std::vector<Rgba> expected{
        kFirst, kFirst, kFirst, kFirst, {11, 19, 30, 255}, {18, 24, 32, 255}, {200, 100, 50, 128},
        kFirst, kFirst, kFirst,
    };
    const std::string bytes = TenPixels();
    for (const std::size_t piece : {1, 3, 4, 10}) {
        QoiReader reader(bytes);
        ASSERT_EQ(reader.width(), 10);
        ASSERT_EQ(reader.height(), 1);
        std::vector<Rgba> pixels(expected.size());
        for (std::size_t at = 0; at < pixels.size(); at += piece)
            EXPECT_TRUE(reader.read(std::span(pixels).subspan(at, std::min(piece, pixels.size() - at))));
        EXPECT_EQ(pixels, expected) << piece;
    }
}

TEST(QoiReader, FallsShortOfCutDataAndReadsNothingThatIsNotQoi) {
    const std::string bytes = TenPixels();
    QoiReader cut(std::string_view(bytes).substr(0, bytes.size() - 12));
    std::vector<Rgba> pixels(10);
    EXPECT_FALSE(cut.read(pixels));

    const QoiReader other("\x89PNG and the rest");
    EXPECT_EQ(other.width(), 0);
}

} // namespace
} // namespace verdantia
