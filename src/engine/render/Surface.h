#pragma once

/// SDL's pixel buffers, for the engine's own sources.

#include "engine/render/Image.h"

#include <SDL_surface.h>

#include <memory>

namespace verdantia {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// RGBA when the surface has any transparency, otherwise RGB. Nothing for a null surface.
std::optional<Image> toImage(Surface surface);

} // namespace verdantia
