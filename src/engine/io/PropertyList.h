#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdantia {

/// One value of an XML property list. Asking for something it is not gives an empty value, 0 or false.
struct PropertyList {
    enum class Type { None, String, Number, Bool, Array, Dictionary };

    /// Nothing when the text is not a property list.
    static std::optional<PropertyList> parse(std::string_view xml);

    Type type = Type::None;
    /// Its name in the dictionary that holds it.
    std::string key;
    /// A string, or a number as written.
    std::string text;
    /// The entries of an array or dictionary, in file order.
    std::vector<PropertyList> items;

    const PropertyList& operator[](std::string_view name) const;
    bool has(std::string_view name) const { return (*this)[name].type != Type::None; }
    /// Strings that hold a number convert too.
    double number(double absent = 0) const;
    bool flag() const { return number() != 0; }
};

} // namespace verdantia
