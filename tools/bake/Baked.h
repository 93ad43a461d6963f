/// What one source turns into, in the form in which it is kept between builds.
#pragma once

#include <string>
#include <vector>

namespace verdantia::bake {

struct Image;

struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    /// Kept compressed, since most builds need only its size.
    std::string qoi;
    /// For a limb: "ANCHOR_X ANCHOR_Y PIVOT_X PIVOT_Y".
    std::string rig;

    static Picture of(const std::string& name, const Image& image);

    /// A full-screen picture, which gets a page to itself.
    bool isBackground() const { return width >= 2048; }
};

struct Baked {
    std::vector<Picture> pictures;
    /// For a font: the content of its .fnt file.
    std::string glyphTable;

    std::string serialised() const;
    static Baked deserialise(const std::string& bytes);
};

} // namespace verdantia::bake
