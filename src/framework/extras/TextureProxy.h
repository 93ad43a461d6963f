#pragma once

#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

namespace verdantia {

/// A texture that wraps a GL texture made elsewhere, so that sprites can show it.
class TextureProxy : public Texture {
public:
    /// Takes the GL texture over, and deletes the one it held before. Its alpha is straight and it has no mipmaps.
    bool initWithGLTexture(unsigned glName, Format format, int width, int height) {
        adopt(glName, format, width, height);
        picture.size = {static_cast<float>(width), static_cast<float>(height)};
        return true;
    }

    /// The whole texture, one pixel a design unit. It is good for as long as the proxy.
    const Picture* GetPicture() const { return &picture; }

private:
    Picture picture{.texture = this, .region = {0, 0, 1, 1}};
};

} // namespace verdantia
