/*
 * Reads the settings, falls back to the default data folder when the command line names none, then
 * builds the game, launches it and runs frames until it quits.
 */
#include "desktop/CommandLine.h"
#include "desktop/DesktopGame.h"
#include "desktop/Settings.h"

using namespace verdantia;

int main(int argc, char** argv) {
    return RunProgram(Program::Game, argc, argv, [](CommandLine line) {
        const platform::Settings settings = loadSettings({.file = defaultSettingsFile(), .overrides = line.settings});
        if (line.engine.dataFolder.empty()) line.engine.dataFolder = defaultDataFolder();

        DesktopGame game(line.engine, settings);
        game.Launch();
        game.engine.run();
        return 0;
    });
}
