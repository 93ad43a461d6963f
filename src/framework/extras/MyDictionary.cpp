/*
 * Keeps named values in an XML property list and reads, changes, loads and saves them. The
 * document itself is the store: in a dict element, each key element is followed directly by the
 * element of its value. The stack `subDicts` starts at the root dictionary, and stepping in or out
 * changes which one the getters and setters work on. Value getters go through findValue, which
 * also checks the element type. Setters end in makeValue, which removes an old pair before adding
 * the new one.
 */
#include "framework/extras/MyDictionary.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace verdantia {
namespace {

// Without a match the element is null and the index is 0, so only the element tells a miss from
// the first key.
struct FoundKey {
    pugi::xml_node element;
    unsigned index = 0;
};

/// The first "key" element that passes the test, which is given its text and its place among the keys.
template <class Test>
FoundKey findKey(pugi::xml_node dictionary, Test test) {
    unsigned index = 0;
    for (const pugi::xml_node element : dictionary.children("key")) {
        if (test(element.child_value(), index)) return {element, index};
        // Only key elements are counted, so the second pair has index 1 although its key is the
        // third child.
        ++index;
    }
    return {};
}

FoundKey findKeyNamed(pugi::xml_node dictionary, const std::string& key) {
    return findKey(dictionary, [&](const char* text, unsigned) { return key == text; });
}

// The point (1, 2.5) becomes "{1,2.5}"; doubled braces in the format stand for single ones.
std::string toText(Vec2 point) {
    return fmt::format("{{{:g},{:g}}}", point.x, point.y);
}

// An origin of (1, 2) and a size of 3 by 4 become "{{1,2},{3,4}}".
std::string toText(const Rect& rect) {
    return fmt::format("{{{},{}}}", toText(rect.origin()), toText(Vec2{rect.width, rect.height}));
}

template <class Value>
MyDictionary::Strings toTexts(const std::vector<Value>& values) {
    MyDictionary::Strings texts;
    for (const Value& value : values) texts.push_back(toText(value));
    return texts;
}

// One text that does not parse empties the whole result, so the entries never shift against their
// places in the array.
template <class Value>
std::vector<Value> parseAll(const MyDictionary::Strings& texts, bool (*parse)(const std::string&, Value&)) {
    std::vector<Value> values;
    for (const std::string& text : texts)
        if (!parse(text, values.emplace_back())) return {};
    return values;
}

/// Indentation that the parser kept because it was alone in its element would count as a key or an array entry.
void dropLoneIndentation(pugi::xml_document& document) {
    // The node set is complete before the loop starts, so nodes can be removed inside it. Blank
    // text in a string element is not selected and stays a value.
    for (const pugi::xpath_node& found : document.select_nodes("//dict/text() | //array/text()"))
        if (MyDictionary::cleanStringWhiteSpace(found.node().value()).empty())
            found.parent().remove_child(found.node());
}

} // namespace

MyDictionary::MyDictionary() {
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    subDicts = {root.append_child("dict")};
}

bool MyDictionary::loadRootSubDictFromFile(const std::string& fileName) {
    // An unreadable file becomes empty text, which fails to parse and so takes the error path
    // below.
    const std::string xml = Engine::get().files().read(fileName).value_or("");
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    // Loading destroys the old tree, so the old handles must go even on failure. The stack then
    // holds one null node, in which lookups find nothing.
    subDicts = {parsed ? document.child("plist").child("dict") : pugi::xml_node()};
    if (!current()) {
        logText(parsed ? "No dictionary in the property list" : parsed.description());
        return false;
    }
    dropLoneIndentation(document);
    return true;
}

// Writes the whole document, however deep the stack is. After a failed load it returns false
// without writing.
bool MyDictionary::saveRootSubDictToFile(const std::string& path) const {
    return current() && document.save_file(path.c_str(), "\t", pugi::format_indent);
}

// A missing key or a value of another type leaves the stack as it was.
bool MyDictionary::stepIntoSubDictWithKey(const std::string& key) {
    const pugi::xml_node dictionary = findValue(key, {"dict"});
    if (dictionary) subDicts.push_back(dictionary);
    return !dictionary.empty();
}

void MyDictionary::stepOutOfSubDict() {
    // The root entry stays, so surplus calls do nothing.
    if (subDicts.size() > 1) subDicts.pop_back();
}

// Keys

MyDictionary::Strings MyDictionary::getAllKeys() const {
    Strings keys;
    // Steps over two siblings at a time, from key to key, and so relies on strict pairs.
    for (pugi::xml_node key = current().first_child(); key; key = key.next_sibling().next_sibling())
        keys.emplace_back(key.child_value());
    return keys;
}

std::string MyDictionary::getKey(unsigned index) const {
    const Strings keys = getAllKeys();
    return index < keys.size() ? keys[index] : std::string();
}

// A missing key gives 0, as the first key does.
unsigned MyDictionary::getIndexOfKey(const std::string& key) const {
    return findKeyNamed(current(), key).index;
}

unsigned MyDictionary::getIndexOfKeyWithClosestAlphaNumericalMatch(const std::string& key) const {
    // Picks the first key that the comparison places after `key`, or index 0 when there is none.
    const auto follows = [&](const char* text, unsigned) { return alphaNumericallyLessThan(key.c_str(), text) < 0; };
    return findKey(current(), follows).index;
}

void MyDictionary::removeKey(unsigned index) {
    removePair(findKey(current(), [&](const char*, unsigned place) { return place == index; }).element);
}

void MyDictionary::removeKey(const std::string& key) {
    removePair(findKeyNamed(current(), key).element);
}

void MyDictionary::removeAllKeys() {
    while (const pugi::xml_node key = current().child("key")) removePair(key);
}

void MyDictionary::removePair(pugi::xml_node key) {
    // The value goes first, because it can be reached only through the key. A null key removes
    // nothing.
    current().remove_child(key.next_sibling());
    current().remove_child(key);
}

// Getters

pugi::xml_node MyDictionary::findValue(const std::string& key, std::initializer_list<std::string_view> types) const {
    for (const pugi::xml_node element : current().children("key")) {
        const pugi::xml_node value = element.next_sibling();
        // A key of the right name but the wrong type is passed over, and the search goes on to
        // later ones.
        if (key == element.child_value() && std::ranges::find(types, value.name()) != types.end()) return value;
    }
    return {};
}

int MyDictionary::getIntegerForKey(const std::string& key) const {
    using Limits = std::numeric_limits<int>;
    // Parsing stops at the decimal point, so a real of "3.7" gives 3. A missing key gives 0.
    const long value = std::strtol(findValue(key, {"integer", "real"}).child_value(), nullptr, 10);
    // A long may be wider than an int: "3000000000" gives 2147483647.
    return static_cast<int>(std::clamp<long>(value, Limits::min(), Limits::max()));
}

float MyDictionary::getFloatForKey(const std::string& key) const {
    return toFloat(findValue(key, {"integer", "real"}).child_value());
}

bool MyDictionary::getBoolForKey(const std::string& key) const {
    // The element's name is the value; a missing key has an empty name and reads as false.
    const std::string_view name = findValue(key, {"true", "1", "false", "0"}).name();
    return name == "true" || name == "1";
}

std::string MyDictionary::getStringForKey(const std::string& key) const {
    return findValue(key, {"string"}).child_value();
}

Vec2 MyDictionary::getVec2ForKey(const std::string& key) const {
    Vec2 point;
    vec2FromString(getStringForKey(key), point);
    return point;
}

Rect MyDictionary::getRectForKey(const std::string& key) const {
    Rect rect;
    rectFromString(getStringForKey(key), rect);
    return rect;
}

MyDictionary::Strings MyDictionary::getStringArrayForKey(const std::string& key) const {
    Strings texts;
    // Takes the text of each entry whatever its element type; a missing array yields no entries.
    for (const pugi::xml_node element : findValue(key, {"array"})) texts.emplace_back(element.child_value());
    return texts;
}

std::vector<Vec2> MyDictionary::getVec2ArrayForKey(const std::string& key) const {
    return parseAll(getStringArrayForKey(key), vec2FromString);
}

std::vector<Rect> MyDictionary::getRectArrayForKey(const std::string& key) const {
    return parseAll(getStringArrayForKey(key), rectFromString);
}

// Setters

pugi::xml_node MyDictionary::makeValue(const std::string& key, const char* type, bool sorted) {
    // Prevents duplicates. It also means that setting an existing key unsorted moves it to the
    // end.
    removeKey(key);
    // Finds the first key not below the new one: b goes before c in a, c. This needs keys that are
    // already in order.
    const auto follows = [&](const char* text, unsigned) { return alphaNumericallyLessThan(text, key.c_str()) >= 0; };
    const pugi::xml_node next = sorted ? findKey(current(), follows).element : pugi::xml_node();
    const pugi::xml_node element = next ? current().insert_child_before("key", next) : current().append_child("key");
    element.text() = key.c_str();
    // The value must directly follow its key, since findValue looks only at the next sibling.
    return current().insert_child_after(type, element);
}

// The new dictionary is empty, and replaces any value the key had; step into it to fill it.
void MyDictionary::setSubDictForKey(const std::string& key, bool sorted) {
    makeValue(key, "dict", sorted);
}

void MyDictionary::setIntegerForKey(const std::string& key, int value, bool sorted) {
    makeValue(key, "integer", sorted).text() = value;
}

void MyDictionary::setBoolForKey(const std::string& key, bool value, bool sorted) {
    makeValue(key, value ? "true" : "false", sorted);
}

void MyDictionary::setFloatForKey(const std::string& key, float value, bool sorted) {
    // Six significant digits are kept, so 1234567 is stored as "1.23457e+06".
    makeValue(key, "real", sorted).text() = fmt::format("{:g}", value).c_str();
}

void MyDictionary::setStringForKey(const std::string& key, const std::string& value, bool sorted) {
    makeValue(key, "string", sorted).text() = value.c_str();
}

void MyDictionary::setVec2ForKey(const std::string& key, Vec2 value, bool sorted) {
    setStringForKey(key, toText(value), sorted);
}

void MyDictionary::setRectForKey(const std::string& key, const Rect& value, bool sorted) {
    setStringForKey(key, toText(value), sorted);
}

void MyDictionary::setStringArrayForKey(const std::string& key, const Strings& values, bool sorted) {
    pugi::xml_node array = makeValue(key, "array", sorted);
    for (const std::string& value : values) array.append_child("string").text() = value.c_str();
}

// Points are stored as string elements, the form that getVec2ArrayForKey parses.
void MyDictionary::setVec2ArrayForKey(const std::string& key, const std::vector<Vec2>& values, bool sorted) {
    setStringArrayForKey(key, toTexts(values), sorted);
}

void MyDictionary::setRectArrayForKey(const std::string& key, const std::vector<Rect>& values, bool sorted) {
    setStringArrayForKey(key, toTexts(values), sorted);
}

} // namespace verdantia
