/// The one object of a service: the first `Instance()` makes it and keeps it in `Singleton`, and the engine owns it, so
/// that each launch of the game has its own. The destructor clears `Singleton`.
#pragma once

#include "engine/Engine.h"

#include <memory>

namespace verdantia {

template <class T>
class EngineSingleton {
public:
    static inline T* Singleton = nullptr;

    static T& Instance() {
        if (!Singleton) Singleton = Engine::get().adopt(std::make_unique<T>());
        return *Singleton;
    }

    EngineSingleton(const EngineSingleton&) = delete;
    EngineSingleton& operator=(const EngineSingleton&) = delete;

protected:
    EngineSingleton() = default;
    ~EngineSingleton() { Singleton = nullptr; }
};

} // namespace verdantia
