/*
 * Reads the XML into a tree of plain values by recursion, after which the document is dropped.
 * Numbers stay text until `number` is called.
 */
#include "engine/io/PropertyList.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>

namespace verdantia {
namespace {

// Bounds the recursion: an array or dictionary this many levels below the root comes back empty.
constexpr int kDeepestNesting = 64;

PropertyList read(pugi::xml_node element, int depth) {
    using Type = PropertyList::Type;
    const std::string_view name = element.name();
    // Stored as digits so that `number` and `flag` work on it without a case of their own.
    if (name == "true" || name == "false") return {.type = Type::Bool, .text = name == "true" ? "1" : "0"};
    if (name == "integer" || name == "real") return {.type = Type::Number, .text = element.child_value()};
    if (name != "array" && name != "dict") return {.type = Type::String, .text = element.child_value()};

    PropertyList list{.type = name == "dict" ? Type::Dictionary : Type::Array};
    if (depth == kDeepestNesting) return list;
    std::string key;
    for (const pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        // A key names the value that follows it. In an array there are none, so the entries' keys
        // stay empty.
        if (std::string_view(child.name()) == "key")
            key = child.child_value();
        else
            list.items.emplace_back(read(child, depth + 1)).key = key;
    }
    return list;
}

} // namespace

std::optional<PropertyList> PropertyList::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    const pugi::xml_node root = document.child("plist").first_child();
    if (root.type() != pugi::node_element) return std::nullopt;
    return read(root, 0);
}

const PropertyList& PropertyList::operator[](std::string_view name) const {
    // Gives a missing name something to refer to, so lookups can be chained. Of duplicate names,
    // the first wins.
    static const PropertyList kNothing;
    for (const PropertyList& item : items)
        if (item.key == name) return item;
    return kNothing;
}

double PropertyList::number(double absent) const {
    double value = absent;
    // Leaves `value` alone when no number starts the text: "12px" gives 12, "px" gives `absent`.
    // The next line turns away "inf" and "nan", which do parse.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : absent;
}

} // namespace verdantia
