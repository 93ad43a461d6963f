#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

struct _TTF_Font;

namespace verdantia {

/// A TrueType font at one size, one pixel to a design unit. It takes any bytes as text.
class TrueTypeFont {
public:
    TrueTypeFont(const std::string& path, int size);
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;
    ~TrueTypeFont();

    bool isLoaded() const { return font_ != nullptr; }
    Size measure(std::string_view text) const;
    /// White on transparent; nothing when the text has no width.
    std::optional<Image> render(std::string_view text) const;

private:
    _TTF_Font* font_ = nullptr;
};

} // namespace verdantia
