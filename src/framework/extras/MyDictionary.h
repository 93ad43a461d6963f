#pragma once

#include "engine/base/Geometry.h"

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace verdantia {

/// How many characters of the text are digits.
int ndigits(const char* text);
/// A three-way comparison. Texts with digits come first, ordered digit by digit; the rest ignore case.
int alphaNumericallyLessThan(const char* a, const char* b);

/// Typed values by key in an XML property list. Every key operation acts on the current dictionary: the root, or one
/// that has been stepped into. A getter passes over values of another type, and gives zero or empty when none is left.
class MyDictionary {
public:
    using Strings = std::vector<std::string>;

    MyDictionary();

    /// Through the search paths. After a failure there is no dictionary, and nothing can be set or saved.
    bool loadRootSubDictFromFile(const std::string& fileName);
    bool saveRootSubDictToFile(const std::string& path) const;

    bool stepIntoSubDictWithKey(const std::string& key);
    void stepOutOfSubDict();
    void stepBackToRootSubDict() { subDicts.resize(1); }

    unsigned getNumKeys() const { return static_cast<unsigned>(getAllKeys().size()); }
    std::string getKey(unsigned index) const;
    Strings getAllKeys() const;
    /// Both give 0 when there is no such key.
    unsigned getIndexOfKey(const std::string& key) const;
    unsigned getIndexOfKeyWithClosestAlphaNumericalMatch(const std::string& key) const;
    void removeKey(unsigned index);
    void removeKey(const std::string& key);
    void removeAllKeys();

    int getIntegerForKey(const std::string& key) const;
    float getFloatForKey(const std::string& key) const;
    bool getBoolForKey(const std::string& key) const;
    std::string getStringForKey(const std::string& key) const;
    Vec2 getVec2ForKey(const std::string& key) const;
    Rect getRectForKey(const std::string& key) const;
    Strings getStringArrayForKey(const std::string& key) const;
    /// Empty when any element is malformed.
    std::vector<Vec2> getVec2ArrayForKey(const std::string& key) const;
    std::vector<Rect> getRectArrayForKey(const std::string& key) const;

    // A key that is set goes last or, with `sorted`, to its alpha-numeric place.

    void setSubDictForKey(const std::string& key, bool sorted = false);
    void setIntegerForKey(const std::string& key, int value, bool sorted = false);
    void setBoolForKey(const std::string& key, bool value, bool sorted = false);
    void setFloatForKey(const std::string& key, float value, bool sorted = false);
    void setStringForKey(const std::string& key, const std::string& value, bool sorted = false);
    void setVec2ForKey(const std::string& key, Vec2 value, bool sorted = false);
    void setRectForKey(const std::string& key, const Rect& value, bool sorted = false);
    void setStringArrayForKey(const std::string& key, const Strings& values, bool sorted = false);
    void setVec2ArrayForKey(const std::string& key, const std::vector<Vec2>& values, bool sorted = false);
    void setRectArrayForKey(const std::string& key, const std::vector<Rect>& values, bool sorted = false);

    // The text forms "{x,y}" and "{{x,y},{width,height}}" (MyDictionaryText.cpp)

    static std::string cleanStringWhiteSpace(std::string text);
    static void split(std::string_view text, std::string_view separator, Strings& parts);
    /// Appends what stands in the first pair of braces, split at commas; true when that is two parts, neither empty.
    static bool splitWithForm(std::string_view text, Strings& parts);
    static bool vec2FromString(const std::string& text, Vec2& point);
    static bool rectFromString(const std::string& text, Rect& rect);

private:
    static float toFloat(std::string_view text);

    pugi::xml_node current() const { return subDicts.back(); }
    pugi::xml_node findValue(const std::string& key, std::initializer_list<std::string_view> types) const;
    pugi::xml_node makeValue(const std::string& key, const char* type, bool sorted);
    void removePair(pugi::xml_node key);

    pugi::xml_document document;
    /// From the root to the current dictionary; never empty.
    std::vector<pugi::xml_node> subDicts;
};

} // namespace verdantia
