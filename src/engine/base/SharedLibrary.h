#pragma once

#include <string>

namespace verdantia {

/// A system library opened while the game runs rather than by the loader at launch. Each library that the process
/// starts with slows its launch twice: once to load it, and again when the graphics driver, loaded with the window,
/// resolves its own many symbols past every library already there. Those that the first frame can do without are
/// opened this way, privately, and stay open until the process ends.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* fileName);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// Empty when the library and every function asked of it were found.
    const std::string& error() const { return error_; }

    /// The library's function named `name`, which its header declares as a `Function`; null, with the reason kept in
    /// `error()`, when it is missing.
    template <typename Function>
    Function* find(const char* name) {
        return reinterpret_cast<Function*>(address(name));
    }

private:
    void* address(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

} // namespace verdantia

/// Inside a struct whose member `library` comes first: a member `name` that is the library's function `prefix##name`,
/// as its header declares it.
#define VERDANTIA_LIBRARY_CALL(prefix, name)                                                                           \
    decltype(&::prefix##name) name = library.find<decltype(::prefix##name)>(#prefix #name)
