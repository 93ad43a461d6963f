/*
 * Opens a library and looks up its functions, resolving its symbols at once.
 */
#include "engine/base/SharedLibrary.h"

#include <dlfcn.h>

namespace verdantia {

SharedLibrary::SharedLibrary(const char* fileName) : handle_(dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) error_ = dlerror();
}

void* SharedLibrary::address(const char* name) {
    if (!handle_) return nullptr;
    void* found = dlsym(handle_, name);
    // Keeps the first failure's reason; later ones do not replace it.
    if (!found && error_.empty()) error_ = dlerror();
    return found;
}

} // namespace verdantia
