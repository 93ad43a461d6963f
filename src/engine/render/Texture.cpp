/*
 * Holds a texture's source, a baked page's path or an image's pixels, until `glName` is first
 * called, and only then fills a GL texture from it. Images go up in one piece after
 * premultiplying; pages are decoded in strips, with their mipmaps made along the way. `allocate`
 * must run before rows are sent, as it binds the texture and settles whether there are mipmaps. A
 * page can be unloaded and read again later, while an image's pixels are given up on upload.
 * `bytes_` and the view's `textureBytes` must change together, and memory among the spares still
 * counts.
 */
#include "engine/render/Texture.h"

#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/render/QoiReader.h"
#include "engine/render/View.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>

namespace verdantia {
namespace {

/// Small enough to stay in the processor's cache between decoding and uploading.
constexpr int kStripRows = 32;

// Adding 127 before the division rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 =
// 100, and alpha 255 leaves a colour as it was.
void premultiply(Image& image) {
    if (image.channels != 4) return;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        for (std::size_t channel = i; channel < i + 3; ++channel)
            image.pixels[channel] =
                static_cast<std::uint8_t>((image.pixels[channel] * image.pixels[i + 3] + 127) / 255);
}

/// OpenGL ES 2.0 itself promises mipmaps only for sides that are powers of two.
bool canMipmapAnySize() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find("GL_OES_texture_npot") != std::string_view::npos;
}

// A side never falls below 1, as GL's mipmap sizes require: 96 halved six times is 1, and so is 1
// halved once.
int halved(int side, int times = 1) {
    return std::max(side >> times, 1);
}

/// Two channels at a time, each with a byte of room above it for the sum.
Rgba average(const std::array<Rgba, 4>& pixels) {
    // Four bytes and the rounding add up to at most 1022, so a sum stays within its 16 bits. The
    // shift by 2 pushes bits of the upper sum into the lower one's spare byte, and the mask clears
    // them. Bytes 1, 2, 2, 2 give (7 + 2) >> 2 = 2.
    constexpr std::uint32_t kEvenBytes = 0x00ff00ff;
    constexpr std::uint32_t kRounding = 0x00020002;
    std::uint32_t even = kRounding;
    std::uint32_t odd = kRounding;
#pragma GCC unroll 4
    for (const Rgba& pixel : pixels) {
        even += std::bit_cast<std::uint32_t>(pixel) & kEvenBytes;
        odd += std::bit_cast<std::uint32_t>(pixel) >> 8 & kEvenBytes;
    }
    return std::bit_cast<Rgba>((even >> 2 & kEvenBytes) | (odd >> 2 & kEvenBytes) << 8);
}

/// In place: the picture of half the size ends up at the front.
void halve(Rgba* pixels, int width, int height) {
    // A side of 1 has no neighbour, so its pixel is counted twice instead. An odd side loses its
    // last column or row: 3 pixels become 1. Writing never overtakes reading, which is what lets
    // this work in place.
    const int right = width > 1 ? 1 : 0;
    const int below = height > 1 ? width : 0;
    Rgba* out = pixels;
    for (int y = 0; y < halved(height); ++y)
        for (const Rgba* in = pixels + 2 * y * width, *end = in + 2 * halved(width); in < end; in += 2)
            *out++ = average({in[0], in[right], in[below], in[below + right]});
}

void sendRows(int level, int top, int width, int rows, const Rgba* pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

} // namespace

// Sides must be multiples of 32 for mipmaps, so that every strip can be halved five times without
// a remainder. `format_` only records that the page is opaque; its memory is RGBA either way.
Texture::Texture(Page page)
    : path_(std::move(page.path)), spares_(page.spares), width_(page.width), height_(page.height),
      format_(page.opaque ? Format::Rgb888 : Format::Rgba8888),
      mipmaps_(!page.opaque && width_ % kStripRows == 0 && height_ % kStripRows == 0) {}

Texture::Texture(Image image)
    : pending_(std::move(image)), width_(pending_.width), height_(pending_.height),
      format_(pending_.channels == 4 ? Format::Rgba8888 : Format::Rgb888) {}

Texture::~Texture() {
    discard();
}

unsigned Texture::glName() {
    used_ = true;
    if (!pending_.pixels.empty()) uploadImage();
    // A page that cannot be read is reported once: emptying the path stops later calls from trying
    // again. `discard` frees what a half-read page had allocated.
    if (name_ == 0 && !path_.empty() && !uploadPage()) {
        discard();
        const std::string path = std::exchange(path_, {});
        Engine::get().files().reportMissing(path.substr(path.rfind('/') + 1));
    }
    return name_;
}

// The mark is cleared on each call, whatever is then decided. Without a path the pixels could not
// be had again, so such a texture is kept.
void Texture::unload(Unload when) {
    const bool used = std::exchange(used_, false);
    if (path_.empty() || (when == Unload::IfUnused && used)) return;
    if (when == Unload::ToSpares && spares_ && name_ != 0) {
        // Zeroing the name hands the texture over, so the `discard` below finds nothing to delete.
        // `textureBytes` stays as it is, since the memory is still in use.
        spares_->push_back({std::exchange(name_, 0), width_, height_, mipmaps_, std::exchange(bytes_, 0)});
    }
    discard();
}

void Texture::deleteSpares(Spares& spares) {
    if (spares.empty()) return;
    for (const Spare& spare : spares) {
        // With no engine the GL names mean nothing any more, and the list is merely emptied.
        if (!Engine::exists()) break;
        glDeleteTextures(1, &spare.name);
        Engine::get().view().textureBytes -= spare.bytes;
    }
    spares.clear();
}

void Texture::uploadImage() {
    Image image = std::exchange(pending_, {});
    premultiply(image);
    allocate(format_, image.pixels.data());
}

bool Texture::uploadPage() {
    const std::string bytes = readFile(path_).value_or("");
    QoiReader reader(bytes);
    if (reader.width() != width_ || reader.height() != height_) return false;
    // This may turn `mipmaps_` off, so the number of levels must be worked out after it.
    allocate(Format::Rgba8888, nullptr);

    // Each strip is halved down to one row. Those rows make a small picture, from which the remaining levels come.
    const int stripLevels = mipmaps_ ? std::countr_zero(unsigned{kStripRows}) : 0;
    std::vector<Rgba> strip(static_cast<std::size_t>(width_) * kStripRows);
    std::vector<Rgba> small;
    for (int top = 0; top < height_; top += kStripRows) {
        const int rows = std::min(kStripRows, height_ - top);
        if (!reader.read(std::span(strip).first(static_cast<std::size_t>(width_) * rows))) return false;
        // A strip of 32 rows is sent at levels 0 to 5 as 32, 16, 8, 4, 2 and 1 rows. Without
        // mipmaps only level 0 is sent, and the last strip may be shorter.
        for (int level = 0; level <= stripLevels; ++level) {
            sendRows(level, top >> level, width_ >> level, rows >> level, strip.data());
            if (level < stripLevels) halve(strip.data(), width_ >> level, rows >> level);
        }
        if (mipmaps_) small.insert(small.end(), strip.begin(), strip.begin() + (width_ >> stripLevels));
    }
    // For a page of 96 by 64, `small` starts as the 3 by 2 pixels of level 5, and one more halving
    // gives the 1 by 1 of level 6.
    for (int level = stripLevels + 1; level < levelCount(); ++level) {
        halve(small.data(), halved(width_, level - 1), halved(height_, level - 1));
        sendRows(level, 0, halved(width_, level), halved(height_, level), small.data());
    }
    return true;
}

// Counts down to a longest side of 1: 96 has 7 levels, namely 96, 48, 24, 12, 6, 3 and 1.
int Texture::levelCount() const {
    return mipmaps_ ? static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(width_, height_)))) : 1;
}

void Texture::allocate(Format layout, const void* pixels) {
    Engine::get().view().open();
    mipmaps_ = mipmaps_ && canMipmapAnySize();
    // Only a page comes without pixels. It overwrites all rows afterwards, so the old contents of
    // a spare do not matter.
    if (layout == Format::Rgba8888 && !pixels && takeSpare()) return;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // RGB rows are packed tightly. At GL's default of 4, a row of 5 pixels would be read as 16
    // bytes instead of 15.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    const GLenum glFormat = layout == Format::Rgba8888 ? GL_RGBA : GL_RGB;
    // Every level needs its memory, or GL treats a texture with a mipmap filter as incomplete.
    // Pixels are given only for images, which have a single level.
    for (int level = 0; level < levelCount(); ++level) {
        const int width = halved(width_, level);
        const int height = halved(height_, level);
        glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(glFormat), width, height, 0, glFormat, GL_UNSIGNED_BYTE,
                     pixels);
        bytes_ += static_cast<std::size_t>(width) * height * sizeof(Rgba);
    }
    Engine::get().view().textureBytes += bytes_;
}

bool Texture::takeSpare() {
    if (!spares_) return false;
    const auto spare = std::ranges::find_if(*spares_, [this](const Spare& each) {
        // Mipmaps must match too, because the levels and the filter were set when the spare was
        // first allocated.
        return each.width == width_ && each.height == height_ && each.mipmaps == mipmaps_;
    });
    if (spare == spares_->end()) return false;
    name_ = spare->name;
    // These bytes were never taken off `textureBytes`, so they are not added again.
    bytes_ = spare->bytes;
    spares_->erase(spare);
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    return true;
}

void Texture::adopt(unsigned glName, Format format, int width, int height) {
    if (glName != name_) discard();
    // With no path or pending image left, `glName` returns the adopted name and uploads nothing
    // over it.
    path_.clear();
    pending_ = {};
    name_ = glName;
    format_ = format;
    width_ = width;
    height_ = height;
    premultiplied_ = false;
    mipmaps_ = false;
    glBindTexture(GL_TEXTURE_2D, name_);
}

void Texture::discard() {
    // With no engine there is no context, and the texture went with it.
    if (name_ == 0 || !Engine::exists()) return;
    glDeleteTextures(1, &name_);
    name_ = 0;
    Engine::get().view().textureBytes -= std::exchange(bytes_, 0);
}

} // namespace verdantia
