/*
 * Loads one art file into a Source. The constructor takes the name and the group from the path,
 * parses the text as XML and then fills `parts`: a font gets a single part, a drawing one for each
 * top-level g element. Ids and references are checked over the whole drawing before any part is
 * read. Faults found while parsing and reading pass through blaming, which puts the path in front
 * of them.
 */
#include "bake/Source.h"

#include "bake/Files.h"
#include "bake/Markup.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace verdantia::bake {

namespace {

void parse(Source& source) {
    const pugi::xml_parse_result result = source.document.load_buffer(source.text.data(), source.text.size());
    if (result) return;
    const std::string_view before = std::string_view(source.text).substr(0, result.offset);
    throw std::runtime_error(fmt::format("line {}: {}", std::ranges::count(before, '\n') + 1, result.description()));
}

/// An SVG renderer skips a broken reference in silence, which would leave a hole in the picture.
void checkIds(pugi::xml_node root) {
    // All ids are gathered before the references are looked up, because a reference may come
    // before its target.
    std::set<std::string> ids;
    for (pugi::xml_node element : elementsOf(root)) {
        const std::string id = element.attribute("id").value();
        if (!id.empty() && !ids.insert(id).second) throw std::runtime_error("the id " + id + " is used twice");
    }
    for (const std::string& id : referencesOf(root)) {
        if (!ids.contains(id)) throw std::runtime_error("nothing has the id " + id);
    }
}

void readLimb(Part& limb, const std::string& puppet) {
    const std::optional<Point> pivot = pointOf(limb.node, "data-pivot");
    if (!pivot) throw std::runtime_error("the limb " + limb.id + " has no data-pivot");
    // The default name of limb "tail" in puppet "fox" is "fox_tail". The pointer from c_str()
    // lasts until the end of this statement, by when the string has been copied.
    limb.picture = limb.node.attribute("data-name").as_string((puppet + "_" + limb.id).c_str());
    limb.pivot = *pivot;
    limb.anchor = pointOf(limb.node, "data-anchor");
    limb.z = limb.node.attribute("data-z").as_int();
    // A limb whose id ends in "_blink" is hidden by default; data-hidden="false" shows it all the
    // same.
    limb.hidden = limb.node.attribute("data-hidden").as_bool(limb.id.ends_with("_blink"));
}

Part readPart(const Source& source, pugi::xml_node node) {
    // `node` is a handle into source.document, not a copy, so changes made through it change the
    // document.
    Part part{.id = node.attribute("id").value(),
              .node = node,
              .box = boxOf(node, "data-box"),
              .group = node.attribute("data-group").as_string(source.group.c_str())};
    if (part.id.empty()) throw std::runtime_error("a top-level group has no id");
    if (source.kind == Source::Kind::Puppet) {
        readLimb(part, source.name);
    } else {
        if (!part.box) throw std::runtime_error("the picture " + part.id + " has no data-box");
        part.picture = part.id;
        // It only lays the picture out on the sheet.
        node.remove_attribute("transform");
    }
    // Checked after the branches, since only then is `picture` set for both kinds.
    if (wordsOf(part.picture).size() != 1) throw std::runtime_error("'" + part.picture + "' is no name for a picture");
    if (wordsOf(part.group).size() != 1) throw std::runtime_error("'" + part.group + "' is no name for a group");
    return part;
}

void readDrawing(Source& source) {
    if (source.root().name() != std::string_view("svg")) throw std::runtime_error("not an SVG drawing");
    checkIds(source.root());
    for (pugi::xml_node node : source.root().children("g")) source.parts.push_back(readPart(source, node));
    if (source.parts.empty()) throw std::runtime_error("there is no top-level group");
    // A sheet keeps the default scale of 1 and needs no viewBox.
    if (source.kind != Source::Kind::Puppet) return;

    const std::optional<Box> view = boxOf(source.root(), "viewBox");
    if (!view) throw std::runtime_error("the puppet has no viewBox");
    source.view = *view;
    source.scale = source.root().attribute("data-scale").as_double(1);
    // A missing data-scale counts as 1, but text that is not a number reads as 0 and is refused
    // here.
    if (source.scale <= 0) throw std::runtime_error("data-scale must be a positive number");
}

} // namespace

Source::Source(Kind kind, const std::string& path) : kind(kind), path(path), text(readFile(path)) {
    const std::filesystem::path file(path);
    name = file.stem();
    // For art/shop/fox.svg the name is "fox" and the group "shop", which the next step turns into
    // "fox" if it is a puppet.
    group = file.parent_path().filename();
    // Few of a folder's puppets are on show at once, but for those that are always in the zoo.
    if (kind == Kind::Puppet && group != "zoo") group = name;
    blaming(path, [this] {
        parse(*this);
        // The lambda captures only `this`, so the member has to be named in full; a bare `kind`
        // would mean the constructor's parameter.
        if (this->kind == Kind::Font) {
            // A font's part has neither node nor box.
            parts.push_back({.id = name, .picture = name, .group = group});
        } else {
            readDrawing(*this);
        }
    });
}

const Part& Source::part(const std::string& id) const {
    const auto found = std::ranges::find(parts, id, &Part::id);
    if (found == parts.end()) throw std::runtime_error(name + " has no group " + id);
    return *found;
}

// The pointers lead into `parts` and hold only while that vector is unchanged. They keep its
// order, and a sheet's parts are all included because only readLimb sets `hidden`.
std::vector<const Part*> Source::visibleParts() const {
    std::vector<const Part*> visible;
    for (const Part& part : parts) {
        if (!part.hidden) visible.push_back(&part);
    }
    return visible;
}

} // namespace verdantia::bake
