/// The object that the engine launches: it prepares the view and the configuration, then relays the life cycle.
#pragma once

#include "engine/Application.h"

namespace verdantia {

class GameManager;

class GameApplication final : public Application {
public:
    /// Null while there is none.
    static GameApplication* sharedGameApplication() { return Singleton; }
    static GameManager& sharedGameManager();

    GameApplication() { Singleton = this; }
    ~GameApplication() override;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    /// Centres a portrait game in a desktop window. This game is landscape.
    bool desktopPortrait = false;

private:
    static inline GameApplication* Singleton = nullptr;
};

} // namespace verdantia
