/*
 * Writes baked pictures and a glyph table to one string of bytes and reads them back. Reading
 * relies on the exact order of writing, as the fields carry no labels.
 */
#include "bake/Baked.h"

#include "bake/Image.h"

#include <sstream>

namespace verdantia::bake {

namespace {

void putBlock(std::ostream& out, const std::string& block) {
    out << block.size() << '\n' << block;
}

// Skips just the one newline after the size, so a block may itself begin with white space or hold
// any bytes.
std::string takeBlock(std::istream& in) {
    size_t size = 0;
    (in >> size).ignore();
    std::string block(size, '\0');
    in.read(block.data(), std::streamsize(size));
    return block;
}

} // namespace

Picture Picture::of(const std::string& name, const Image& image) {
    return {.name = name, .width = image.width, .height = image.height, .qoi = encodeQoi(image)};
}

std::string Baked::serialised() const {
    std::ostringstream out;
    putBlock(out, glyphTable);
    for (const Picture& picture : pictures) {
        out << picture.name << ' ' << picture.width << ' ' << picture.height << ' ';
        putBlock(out, picture.rig);
        putBlock(out, picture.qoi);
    }
    return std::move(out).str();
}

Baked Baked::deserialise(const std::string& bytes) {
    std::istringstream in(bytes);
    Baked baked{.glyphTable = takeBlock(in)};
    // Stops when no further name can be read. Names must not be empty or contain white space,
    // which would shift the fields after them.
    for (Picture picture; in >> picture.name >> picture.width >> picture.height;) {
        picture.rig = takeBlock(in);
        picture.qoi = takeBlock(in);
        baked.pictures.push_back(picture);
    }
    return baked;
}

} // namespace verdantia::bake
