#pragma once

#include "engine/base/NameMap.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TrueTypeFont.h"

namespace verdantia {

class Files;

/// Each font, loaded once. A missing file is reported, and gives a font that draws nothing.
class Fonts {
public:
    explicit Fonts(Files& files) : files_(files) {}

    const BitmapFont& bitmap(std::string_view fileName);
    TrueTypeFont& trueType(std::string_view fileName, int size);

private:
    Files& files_;
    NameMap<BitmapFont> bitmapFonts_;
    NameMap<TrueTypeFont> trueTypeFonts_;
};

} // namespace verdantia
