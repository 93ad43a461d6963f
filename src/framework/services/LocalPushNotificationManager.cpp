/*
 * Builds the manager on the first call to Instance and hands its ownership to the engine.
 */
#include "framework/services/LocalPushNotificationManager.h"

#include "engine/Engine.h"

namespace verdantia {

LocalPushNotificationManager& LocalPushNotificationManager::Instance() {
    if (!Singleton) Engine::get().adopt(std::make_unique<LocalPushNotificationManager>());
    return *Singleton;
}

} // namespace verdantia
