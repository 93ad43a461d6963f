/// One file under art/, parsed and checked: a sheet of pictures, a puppet or a bitmap font.
#pragma once

#include "bake/Image.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace verdantia::bake {

/// A fault in a source. The message starts with the file's path.
struct SourceError : std::runtime_error {
    SourceError(const std::string& path, const std::string& fault) : std::runtime_error(path + ": " + fault) {}
};

/// Runs `work` and puts the path in front of any fault that does not name a file yet.
template <typename Work>
auto blaming(const std::string& path, const Work& work) {
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& fault) {
        throw SourceError(path, fault.what());
    }
}

/// A top-level group of a drawing, which becomes one picture.
struct Part {
    std::string id;
    std::string picture;
    pugi::xml_node node;
    std::optional<Box> box;
    /// The pictures of one group share atlas pages: those of the source's folder, unless `data-group` names another.
    std::string group;
    /// The rest is for the limbs of a puppet.
    Point pivot;
    std::optional<Point> anchor;
    int z = 0;
    /// Left out of the assembled puppet, as closed eyes are.
    bool hidden = false;
};

struct Source {
    enum class Kind { Sheet, Puppet, Font };

    /// Throws SourceError if the file is malformed.
    Source(Kind kind, const std::string& path);

    pugi::xml_node root() const { return document.document_element(); }
    /// The part with this id; throws if there is none.
    const Part& part(const std::string& id) const;
    /// The parts that make up the assembled puppet.
    std::vector<const Part*> visibleParts() const;

    Kind kind;
    std::string path;
    std::string name;
    /// The folder it is in, which is the group of its parts unless they name another.
    std::string group;
    std::string text;
    pugi::xml_document document;
    std::vector<Part> parts;
    /// A puppet's viewBox, and the design units to one unit of its drawing.
    Box view;
    double scale = 1;
};

} // namespace verdantia::bake
