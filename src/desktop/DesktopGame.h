/// One whole game: the engine, the stand-ins for the phone's services and the application. The program, the driver,
/// the tests and the benchmarks all start theirs through it. When it is destroyed another can be made.
#pragma once

#include "engine/Engine.h"
#include "platform/Settings.h"
#include "platform/standins/StandIns.h"

namespace verdantia {

class DesktopGame {
public:
    /// Throws `StartupError` when the assets, the data folder or the display cannot be had. Until `Launch`, saved
    /// values can be changed and services replaced.
    DesktopGame(EngineOptions engineOptions, platform::Settings settings,
                const platform::StandInOptions& standIns = {});

    /// Runs the launch routine. The game itself is built during the first frames.
    void Launch();
    /// Whether the loading screen has given way to the zoo.
    static bool HasReachedZoo();

    Engine engine;
};

/// Reads "WIDTHxHEIGHT" into the options. Throws `StartupError` for anything else.
void SetWindowSize(EngineOptions& options, std::string_view size);

} // namespace verdantia
