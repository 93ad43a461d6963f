/*
 * Loads the sources under an art folder, gives their pictures and puppets unique names, and turns
 * a selection of parts into SVG that stands alone. assemble copies the parts and the definitions
 * they refer to, then has embed fill the elements with data-embed, which calls assemble again for
 * the borrowed selection. bounds renders a puppet's assembly to measure it, and embed needs bounds
 * for data-fit. The depth handed along these calls stops endless embedding. Selections point into
 * the deque of sources, so they are valid as long as the Library.
 */
#include "bake/Library.h"

#include "bake/Canvas.h"
#include "bake/Files.h"
#include "bake/Markup.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace verdantia::bake {

namespace fs = std::filesystem;

namespace {

// The selection asked for is depth 0, so depth 8 still works and depth 9 throws; a circle of
// embeddings ends there.
constexpr int kDeepestEmbedding = 8;
/// How far a limb may reach outside its puppet's viewBox.
constexpr double kOverhang = 80;

std::vector<pugi::xml_node> embeddersOf(pugi::xml_node node) {
    std::vector<pugi::xml_node> elements = elementsOf(node);
    std::erase_if(elements, [](pugi::xml_node element) { return !element.attribute("data-embed"); });
    return elements;
}

/// Copies the styles, and whichever definitions and other groups the copied parts turn out to refer to.
void copyDefinitions(const Source& source, pugi::xml_node target) {
    std::map<std::string, pugi::xml_node> byId;
    for (pugi::xml_node element : elementsOf(source.root())) {
        // Styles go in before the search for references, so that a url(#...) in their rules is
        // followed as well.
        if (element.name() == std::string_view("style")) target.append_copy(element);
        if (element.attribute("id")) byId[element.attribute("id").value()] = element;
    }
    pugi::xml_node definitions = target.append_child("defs");
    for (std::vector<std::string> wanted = referencesOf(target); !wanted.empty();) {
        // Taking the entry out of the map copies an id's element at most once from here, which
        // also ends circles of references. Ids that the source lacks are skipped.
        const auto entry = byId.extract(wanted.back());
        wanted.pop_back();
        if (!entry) continue;
        for (std::string& id : referencesOf(definitions.append_copy(entry.mapped()))) wanted.push_back(std::move(id));
    }
}

/// The turn that the game's animation could give a limb: what sits on the head goes round with the head.
std::string swingOf(const Selection& selection, const Part& limb) {
    const auto has = [&limb](const char* word) { return limb.id.find(word) != std::string::npos; };
    if (has("body") || has("legs")) return "";
    Point pivot = limb.pivot;
    if (has("eyes") || has("head_deco")) {
        // The head's id keeps what stands before the word: cat_eyes_blink turns about the pivot of
        // cat_head, and without such a part it gets no turn.
        const std::string head = limb.id.substr(0, limb.id.find(has("eyes") ? "eyes" : "head_deco")) + "head";
        const auto found = std::ranges::find(selection.source->parts, head, &Part::id);
        if (found == selection.source->parts.end()) return "";
        pivot = found->pivot;
    }
    return fmt::format("rotate({} {} {})", selection.swing, pivot.x, pivot.y);
}

/// Makes `drawing` as large as fits in `frame`; `align` shares out the room left over, 0-1 from the top left.
std::string fitting(const Box& drawing, const Box& frame, Point align) {
    const double scale = std::min(frame.width / drawing.width, frame.height / drawing.height);
    // A drawing of 200 by 100 at (10, 20) in a frame of 100 by 100 at the origin gets scale 0.5
    // and, centred, translate(-5 15). SVG scales first, hence the scaled corner is subtracted.
    const Box fitted = drawing.scaled(scale);
    return fmt::format("translate({} {}) scale({})", frame.x - fitted.x + (frame.width - fitted.width) * align.x,
                       frame.y - fitted.y + (frame.height - fitted.height) * align.y, scale);
}

} // namespace

Library::Library(const std::string& artFolder) {
    add(Source::Kind::Sheet, artFolder + "/pictures", ".svg");
    add(Source::Kind::Puppet, artFolder + "/puppets", ".svg");
    add(Source::Kind::Font, artFolder + "/fonts", ".xml");
}

void Library::add(Source::Kind kind, const std::string& folder, const std::string& extension) {
    if (!fs::exists(folder)) return;
    // The set sorts the paths, so the order of the sources doesn't depend on the file system.
    std::set<std::string> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) paths.insert(entry.path());
    }
    for (const std::string& path : paths) {
        // A deque keeps its elements in place as it grows at the end, so the pointers held in
        // names stay valid.
        const Source& source = all.emplace_back(kind, path);
        for (const Part& part : source.parts) claim(part.picture, {&source, {&part}});
        // If one of a puppet's pictures has the puppet's own name, the name stays with that
        // picture; claiming it again would throw.
        const bool lendsItsName = std::ranges::count(source.parts, source.name, &Part::picture) > 0;
        if (kind == Source::Kind::Puppet && !lendsItsName) claim(source.name, {&source, source.visibleParts()});
    }
}

void Library::claim(const std::string& name, Selection selection) {
    const auto [entry, isNew] = names.emplace(name, selection);
    if (!isNew) throw SourceError(selection.source->path, name + " is already in " + entry->second.source->path);
}

Selection Library::find(const std::string& name) const {
    const auto found = names.find(name);
    if (found == names.end()) throw std::runtime_error("there is no puppet or picture named " + name);
    return found->second;
}

Selection Library::embeddedBy(pugi::xml_node element) const {
    Selection selection = find(element.attribute("data-embed").value());
    if (const pugi::xml_attribute limbs = element.attribute("data-limbs")) {
        selection.parts.clear();
        for (const std::string& id : wordsOf(limbs.value())) selection.parts.push_back(&selection.source->part(id));
    }
    return selection;
}

void Library::assemble(const Selection& selection, pugi::xml_node target, int depth) const {
    if (depth > kDeepestEmbedding) throw SourceError(selection.source->path, "a picture embeds itself");
    std::vector<const Part*> stack = selection.parts;
    // Lower z is drawn first, thus beneath. The address settles ties, so the order in which a
    // selection lists its parts has no effect.
    std::ranges::sort(stack, {}, [](const Part* part) { return std::pair(part->z, part); });
    for (const Part* part : stack) {
        pugi::xml_node holder = target.append_child("g");
        const std::string swing = selection.swing == 0 ? "" : swingOf(selection, *part);
        if (!swing.empty()) holder.append_attribute("transform") = swing.c_str();
        holder.append_copy(part->node);
    }
    copyDefinitions(*selection.source, target);

    int count = 0;
    // The list is taken after the definitions are copied, so embeddings inside them are filled
    // too. It is complete before embed adds nodes, whose own embeddings the nested assemble has
    // already filled. The counter keeps the prefixes apart: e1-, e2- and so on.
    for (pugi::xml_node element : embeddersOf(target)) {
        blaming(selection.source->path, [&] { embed(element, fmt::format("e{}-", ++count), depth + 1); });
    }
}

void Library::embed(pugi::xml_node element, const std::string& prefix, int depth) const {
    const Selection selection = embeddedBy(element);
    // The drawing goes before the element's own children, so those are painted over it.
    pugi::xml_node holder = element.prepend_child("g");
    assemble(selection, holder, depth);
    isolate(holder, prefix);
    if (element.attribute("stroke-width")) {
        // Dropping the width from a part's root lets it inherit the embedding element's. This
        // relies on assemble wrapping each part in a g.
        for (pugi::xml_node part : holder.children("g")) part.first_child().remove_attribute("stroke-width");
    }
    if (const std::optional<Box> frame = boxOf(element, "data-fit")) {
        const Point align = pointOf(element, "data-align").value_or(Point{0.5, 0.5});
        holder.append_attribute("transform") = fitting(bounds(selection, depth), *frame, align).c_str();
    }
}

std::string Library::markup(const Selection& selection) const {
    pugi::xml_document document;
    assemble(selection, document.append_child("g"), 0);
    return toText(document);
}

Box Library::bounds(const Selection& selection) const {
    return bounds(selection, 0);
}

Box Library::bounds(const Selection& selection, int depth) const {
    const Source& source = *selection.source;
    if (source.kind == Source::Kind::Sheet) return selection.parts.front()->box.value();

    pugi::xml_document document;
    assemble(selection, document.append_child("g"), depth);
    // Draws with 80 units to spare on each side at one pixel a unit, so ink at pixel 90 in a
    // viewBox from 0 lies at 10. Ink on the rim may have been cut off, hence the error.
    const Box view = source.view.grown(kOverhang);
    const std::optional<Box> ink = renderSvg(toText(document), view).ink();
    const std::string what = selection.parts.size() == 1 ? selection.parts.front()->id : source.name;
    if (!ink) throw SourceError(source.path, what + " draws nothing");
    if (ink->x == 0 || ink->y == 0 || ink->right() >= view.width || ink->bottom() >= view.height) {
        throw SourceError(source.path, what + " reaches far outside the viewBox");
    }
    return {view.x + ink->x, view.y + ink->y, ink->width, ink->height};
}

std::string Library::fingerprintOf(const Source& source) const {
    std::vector<const Source*> needed{&source};
    std::string texts = source.name;
    // The list grows while it is walked, so an index is used. A lender is added once, so circles
    // end, and its whole text counts even if one limb is borrowed.
    for (size_t index = 0; index < needed.size(); ++index) {
        const Source& next = *needed[index];
        texts += next.text;
        for (pugi::xml_node element : embeddersOf(next.root())) {
            const Source* lender = blaming(next.path, [&] { return embeddedBy(element).source; });
            if (std::ranges::count(needed, lender) == 0) needed.push_back(lender);
        }
    }
    return fingerprint(texts);
}

} // namespace verdantia::bake
