/*
 * Creates the platform object on first use and hands it to the engine; constructor and destructor
 * keep Singleton in step with its lifetime.
 */
#include "platform/Platform.h"

#include "engine/Engine.h"

namespace verdantia::platform {

Platform& Platform::get() {
    if (!Singleton) Engine::get().adopt(std::make_unique<Platform>());
    return *Singleton;
}

Platform::Platform() {
    Singleton = this;
}

Platform::~Platform() {
    Singleton = nullptr;
}

} // namespace verdantia::platform
