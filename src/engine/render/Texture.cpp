#include "engine/render/Texture.h"

#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/render/Surface.h"
#include "engine/render/View.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>

namespace verdantia {
namespace {

void premultiply(Image& image) {
    if (image.channels != 4) return;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        for (std::size_t channel = i; channel < i + 3; ++channel)
            image.pixels[channel] =
                static_cast<std::uint8_t>((image.pixels[channel] * image.pixels[i + 3] + 127) / 255);
}

bool isPowerOfTwo(int value) {
    return (value & (value - 1)) == 0;
}

} // namespace

Texture::Texture(Page page)
    : path_(std::move(page.path)), width_(page.width), height_(page.height),
      format_(page.opaque ? Format::Rgb888 : Format::Rgba8888),
      mipmaps_(!page.opaque && isPowerOfTwo(page.width) && isPowerOfTwo(page.height)) {}

Texture::Texture(Image image)
    : pending_(std::move(image)), width_(pending_.width), height_(pending_.height),
      format_(pending_.channels == 4 ? Format::Rgba8888 : Format::Rgb888) {}

Texture::~Texture() {
    discard();
}

unsigned Texture::glName() {
    if (!path_.empty() || !pending_.pixels.empty()) upload();
    return name_;
}

void Texture::upload() {
    Engine::get().view().open();
    if (path_.empty()) {
        Image image = std::exchange(pending_, {});
        premultiply(image);
        return send(image.pixels.data(), format_);
    }

    // Straight from the decoder's buffer: a page is too large to copy on the way.
    const std::string path = std::exchange(path_, {});
    Surface surface(IMG_Load(path.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (surface && surface->w == width_ && surface->h == height_)
        send(surface->pixels, Format::Rgba8888);
    else
        Engine::get().files().reportMissing(path.substr(path.rfind('/') + 1));
}

void Texture::send(const void* pixels, Format layout) {
    const GLenum glFormat = layout == Format::Rgba8888 ? GL_RGBA : GL_RGB;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(glFormat), width_, height_, 0, glFormat, GL_UNSIGNED_BYTE,
                 pixels);
    if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);

    bytes_ = static_cast<std::size_t>(width_) * height_ * 4;
    if (mipmaps_) bytes_ += bytes_ / 3;
    Engine::get().view().textureBytes += bytes_;
}

void Texture::adopt(unsigned glName, Format format, int width, int height) {
    if (glName != name_) discard();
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
