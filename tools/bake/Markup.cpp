/*
 * Reads numbers, boxes and words out of SVG attributes, finds the ids that markup refers to, and
 * renames ids and classes so that pieces from several sources can share a document. References
 * come in two forms, links such as href="#a" and url(#a) in attributes or in an element's text.
 * referencesOf and isolate have to agree on these forms, or a copied definition would lose its
 * users.
 */
#include "bake/Markup.h"

#include <fmt/core.h>

#include <sstream>

namespace verdantia::bake {

namespace {

constexpr std::string_view kUrl = "url(#";

std::vector<double> numbersOf(pugi::xml_attribute attribute, size_t count) {
    std::istringstream text(attribute.value());
    std::vector<double> numbers(count);
    for (double& number : numbers) text >> number;
    // Too few numbers, a stray character such as the comma in 1,2, or a leftover word makes this
    // throw.
    if (std::string rest; !text || text >> rest) {
        throw std::runtime_error(
            fmt::format(R"({}="{}" needs {} numbers)", attribute.name(), attribute.value(), count));
    }
    return numbers;
}

bool isLink(pugi::xml_attribute attribute) {
    // Covers href and xlink:href when they point into the same document.
    return std::string_view(attribute.name()).ends_with("href") && *attribute.value() == '#';
}

std::string prefixUrls(std::string text, const std::string& prefix) {
    // Searching on from one past the last match keeps the same url from being found again.
    for (size_t at = text.find(kUrl); at != std::string::npos; at = text.find(kUrl, at + 1)) {
        text.insert(at + kUrl.size(), prefix);
    }
    return text;
}

std::string prefixSelectors(std::string_view css, const std::string& prefix) {
    std::string result;
    bool inRule = false;
    for (char letter : css) {
        result += letter;
        if (letter == '{' || letter == '}') inRule = letter == '{';
        // Outside braces, a dot or # begins a class or id; inside, it may belong to a number or
        // colour. With the prefix e1-, .a{fill:#fff} becomes .e1-a{fill:#fff}.
        if (!inRule && (letter == '.' || letter == '#')) result += prefix;
    }
    return result;
}

std::string prefixedValue(pugi::xml_attribute attribute, const std::string& prefix) {
    const std::string_view name = attribute.name();
    if (isLink(attribute)) return "#" + prefix + (attribute.value() + 1);
    if (name != "id" && name != "class") return prefixUrls(attribute.value(), prefix);
    std::string value;
    // A class can list several words, so "a b" becomes "e1-a e1-b".
    for (const std::string& word : wordsOf(attribute.value())) value += (value.empty() ? "" : " ") + prefix + word;
    return value;
}

void collectElements(pugi::xml_node node, std::vector<pugi::xml_node>& elements) {
    // A parent comes before its children. A document node isn't listed itself, but the elements
    // below it are.
    if (node.type() == pugi::node_element) elements.push_back(node);
    for (pugi::xml_node child : node) collectElements(child, elements);
}

void collectUrls(std::string_view text, std::vector<std::string>& ids) {
    for (size_t at = text.find(kUrl); at != text.npos; at = text.find(kUrl, at)) {
        at += kUrl.size();
        ids.emplace_back(text.substr(at, text.find(')', at) - at));
    }
}

} // namespace

std::optional<Point> pointOf(pugi::xml_node node, const char* attribute) {
    if (!node.attribute(attribute)) return std::nullopt;
    const std::vector<double> numbers = numbersOf(node.attribute(attribute), 2);
    return Point{numbers[0], numbers[1]};
}

std::optional<Box> boxOf(pugi::xml_node node, const char* attribute) {
    if (!node.attribute(attribute)) return std::nullopt;
    const std::vector<double> numbers = numbersOf(node.attribute(attribute), 4);
    // Sides under 1 are refused, so "0 0 0.5 10" throws, while a missing attribute merely gives no
    // box.
    if (numbers[2] < 1 || numbers[3] < 1) throw std::runtime_error(fmt::format("a {} has no area", attribute));
    return Box{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

std::string toText(pugi::xml_node node) {
    std::ostringstream text;
    // The raw format adds no indentation or line breaks.
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

std::vector<pugi::xml_node> elementsOf(pugi::xml_node node) {
    std::vector<pugi::xml_node> elements;
    collectElements(node, elements);
    return elements;
}

std::vector<std::string> referencesOf(pugi::xml_node node) {
    std::vector<std::string> ids;
    for (pugi::xml_node element : elementsOf(node)) {
        // An element's text is searched for the sake of style rules. The result can hold an id
        // more than once.
        collectUrls(element.child_value(), ids);
        for (pugi::xml_attribute attribute : element.attributes()) {
            if (isLink(attribute)) ids.emplace_back(attribute.value() + 1);
            collectUrls(attribute.value(), ids);
        }
    }
    return ids;
}

// Ids and their references get the same prefix, so they still match. Another call adds another
// prefix in front, which keeps nested embeddings apart, as in e2-e1-a.
void isolate(pugi::xml_node node, const std::string& prefix) {
    for (pugi::xml_node element : elementsOf(node)) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            attribute.set_value(prefixedValue(attribute, prefix).c_str());
        }
        if (element.name() == std::string_view("style")) {
            element.text().set(prefixUrls(prefixSelectors(element.child_value(), prefix), prefix).c_str());
        }
    }
}

} // namespace verdantia::bake
