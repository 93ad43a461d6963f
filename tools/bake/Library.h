/// Every source under an art folder, and the drawings they borrow from one another.
#pragma once

#include "bake/Source.h"

#include <deque>
#include <map>

namespace verdantia::bake {

/// Some parts of one source, to be drawn together.
struct Selection {
    const Source* source = nullptr;
    std::vector<const Part*> parts;
    /// Degrees by which each limb but the body is turned about its pivot, to try the joints.
    double swing = 0;
};

class Library {
public:
    /// Throws SourceError for a malformed source or a name that is used twice.
    explicit Library(const std::string& artFolder);

    const std::deque<Source>& sources() const { return all; }

    /// An assembled puppet or a single picture, by name; throws if there is neither.
    Selection find(const std::string& name) const;

    /// SVG elements that draw the selection and depend on no other file.
    std::string markup(const Selection& selection) const;

    /// The rectangle around what the selection draws; for a picture of a sheet, its box.
    Box bounds(const Selection& selection) const;

    /// Changes whenever the source or anything it embeds does.
    std::string fingerprintOf(const Source& source) const;

private:
    void add(Source::Kind kind, const std::string& folder, const std::string& extension);
    void claim(const std::string& name, Selection selection);
    Selection embeddedBy(pugi::xml_node element) const;
    void assemble(const Selection& selection, pugi::xml_node target, int depth) const;
    void embed(pugi::xml_node element, const std::string& prefix, int depth) const;
    Box bounds(const Selection& selection, int depth) const;

    std::deque<Source> all;
    std::map<std::string, Selection> names;
};

} // namespace verdantia::bake
