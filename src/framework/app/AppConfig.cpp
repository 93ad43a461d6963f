/*
 * Gives access to the one AppConfig, creating it on first use and handing its ownership to the
 * engine.
 */
#include "framework/app/AppConfig.h"

#include "engine/Engine.h"

namespace verdantia {

AppConfig& AppConfig::Instance() {
    return Singleton ? *Singleton : *Engine::get().adopt(std::make_unique<AppConfig>());
}

} // namespace verdantia
