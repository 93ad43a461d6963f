/// The table of static methods through which the game and the platform side of the app call each other.
#pragma once

#include <any>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

namespace verdantia::platform {

/// How texts cross the bridge as arguments; as results they are `std::string`.
using Text = const std::string&;

namespace detail {

template <class T>
constexpr std::string_view typeCode() {
    if constexpr (std::is_void_v<T>) return "V";
    if constexpr (std::is_same_v<T, bool>) return "Z";
    if constexpr (std::is_same_v<T, int>) return "I";
    if constexpr (std::is_same_v<T, float>) return "F";
    if constexpr (std::is_same_v<T, double>) return "D";
    if constexpr (std::is_same_v<T, Text> || std::is_same_v<T, std::string>) return "Ljava/lang/String;";
}

template <class Result, class... Args>
inline constexpr auto kDescriptor = [] {
    std::array<char, (typeCode<Args>().size() + ... + 2) + typeCode<Result>().size()> text{};
    std::size_t length = 0;
    for (std::string_view part :
         {std::string_view("("), typeCode<Args>()..., std::string_view(")"), typeCode<Result>()})
        for (char c : part) text[length++] = c;
    return text;
}();

} // namespace detail

template <class Signature>
struct StaticMethod;

/// Names one method. Its descriptor follows from the signature, so caller and callee cannot disagree about types.
template <class Result, class... Args>
struct StaticMethod<Result(Args...)> {
    using Function = std::function<Result(Args...)>;

    static constexpr std::string_view descriptor{detail::kDescriptor<Result, Args...>.data(),
                                                 detail::kDescriptor<Result, Args...>.size()};
    std::string_view classPath;
    std::string_view name;
};

class Bridge {
public:
    /// Publishes a method, replacing an earlier one. The method's class path and name must outlive the bridge.
    template <class Signature>
    void define(StaticMethod<Signature> method, typename StaticMethod<Signature>::Function function) {
        store(keyOf(method), std::move(function));
    }

    template <class Signature>
    void remove(StaticMethod<Signature> method) {
        store(keyOf(method), {});
    }

    /// Null when the other side lacks the method.
    template <class Signature>
    const std::function<Signature>* find(StaticMethod<Signature> method) const {
        return std::any_cast<std::function<Signature>>(lookUp(keyOf(method)));
    }

    /// A method that is not there is skipped and answers false, zero or the empty text.
    template <class Result, class... Args>
    Result call(StaticMethod<Result(Args...)> method, std::type_identity_t<Args>... args) const {
        if (const auto* function = find(method)) return (*function)(args...);
        return Result();
    }

private:
    using Key = std::array<std::string_view, 3>;

    template <class Signature>
    static Key keyOf(StaticMethod<Signature> method) {
        return {method.name, method.classPath, method.descriptor};
    }

    void store(const Key& key, std::any function);
    const std::any* lookUp(const Key& key) const;

    std::map<Key, std::any> methods;
};

} // namespace verdantia::platform
