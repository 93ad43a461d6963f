/// Draws the printable ASCII characters of a typeface onto a glyph sheet.
#pragma once

#include "bake/Baked.h"
#include "bake/Source.h"

namespace verdantia::bake {

Baked bakeFont(const Source& font, const std::string& typefaceFile);

} // namespace verdantia::bake
