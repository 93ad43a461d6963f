#pragma once

#include "engine/render/Image.h"

#include <cstddef>
#include <vector>

namespace verdantia {

/// Pixels on the graphics card. They get there when first drawn, so making a texture needs no window.
class Texture {
public:
    enum class Format { Rgba8888, Rgb888 };
    enum class Unload {
        Always,
        IfUnused,
        /// Always, but the memory goes to the spares, for a page of the same size to fill.
        ToSpares,
    };

    /// The memory of a freed page. Filling it costs less than new memory, which the driver has to clear.
    struct Spare {
        unsigned name = 0;
        int width = 0;
        int height = 0;
        bool mipmaps = false;
        std::size_t bytes = 0;
    };
    using Spares = std::vector<Spare>;

    /// A baked page: premultiplied already, and decoded only when it is needed.
    struct Page {
        std::string path;
        int width = 0;
        int height = 0;
        bool opaque = false;
        /// Where its memory goes when it is freed to the spares, and where it looks for memory first. May be null.
        Spares* spares = nullptr;
    };

    Texture() = default;
    explicit Texture(Page page);
    /// From pixels with straight alpha.
    explicit Texture(Image image);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    Format format() const { return format_; }
    bool isPremultiplied() const { return premultiplied_; }
    bool hasMipmaps() const { return mipmaps_; }
    bool isOpaque() const { return format_ == Format::Rgb888; }

    /// The GL name, uploading first if need be; 0 when the pixels cannot be had.
    unsigned glName();
    /// Frees a baked page, which comes back when it is next needed. Unused means not drawn since the last call.
    void unload(Unload when);
    /// Deletes the memory of the spares.
    static void deleteSpares(Spares& spares);

protected:
    /// Takes over an existing GL texture with straight alpha and no mipmaps, deleting the one held before.
    void adopt(unsigned glName, Format format, int width, int height);

private:
    void uploadImage();
    bool uploadPage();
    int levelCount() const;
    void allocate(Format layout, const void* pixels);
    bool takeSpare();
    void discard();

    std::string path_;
    Spares* spares_ = nullptr;
    Image pending_;
    unsigned name_ = 0;
    int width_ = 0;
    int height_ = 0;
    Format format_ = Format::Rgba8888;
    bool premultiplied_ = true;
    bool mipmaps_ = false;
    bool used_ = false;
    std::size_t bytes_ = 0;
};

} // namespace verdantia
