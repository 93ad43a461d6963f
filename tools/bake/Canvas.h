/// Drawing into an Image with cairo and librsvg.
#pragma once

#include "bake/Image.h"

#include <memory>

typedef struct _cairo cairo_t;

namespace verdantia::bake {

/// A cairo context on an image's pixels, which are up to date once the context is gone.
using Canvas = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;
Canvas canvasOn(Image& image);

/// Draws the part `view` of the SVG elements `markup`, at `scale` pixels a unit.
Image renderSvg(std::string_view markup, const Box& view, double scale = 1);

void writePng(Image& image, const std::string& path);

} // namespace verdantia::bake
