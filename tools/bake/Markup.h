/// Reading and rewriting SVG elements.
#pragma once

#include "bake/Image.h"

#include <pugixml.hpp>

namespace verdantia::bake {

/// An attribute's value as "x y" or as "x y width height". None if it is absent; throws if it is anything else.
std::optional<Point> pointOf(pugi::xml_node node, const char* attribute);
std::optional<Box> boxOf(pugi::xml_node node, const char* attribute);

std::vector<std::string> wordsOf(std::string_view text);
std::string toText(pugi::xml_node node);

/// The node and every element below it, in document order.
std::vector<pugi::xml_node> elementsOf(pugi::xml_node node);

/// The ids that the node and its descendants point to with href or url().
std::vector<std::string> referencesOf(pugi::xml_node node);

/// Puts a prefix on every id and class below the node, so that it can sit in another drawing without clashing.
void isolate(pugi::xml_node node, const std::string& prefix);

} // namespace verdantia::bake
