/// The whole game, headless, on a fresh data folder and a simulated clock.
#pragma once

#include "drive/DrivenGame.h"
#include "drive/Driver.h"
#include "drive/ShownItems.h"
#include "engine/base/Log.h"
#include "game/app/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace verdantia {

/// The game is launched when a test first needs it. Until then `game.options`, `game.beforeLaunch` and `stage` commands
/// can prepare it. A relaunch ends every reference into the game.
class GameTest : public ::testing::Test {
protected:
    GameTest() {
        setLogSink([this](std::string_view line) { log.emplace_back(line); });
    }

    ~GameTest() override {
        game.Kill();
        setLogSink({});
    }

    GameManager& manager() {
        if (!game.IsRunning()) game.Launch();
        return sharedGameManager();
    }

    /// Needs "game/zoo/MainLayer.h".
    MainLayer& zoo() { return *manager().GetMainLayer(); }

    /// Runs driver commands, with includes relative to tests/scenarios. A command that fails fails the test.
    /// Returns what the driver printed.
    std::string play(const std::string& commands) {
        std::istringstream script(commands);
        std::ostringstream answers;
        EXPECT_TRUE(RunScript(game, script, SCENARIO_FOLDER "script", answers)) << commands << "\ngave\n"
                                                                                << answers.str();
        return answers.str();
    }

    /// Saves, and gives a saved value as text.
    std::string saved(std::string_view key) {
        EXPECT_TRUE(manager().SaveState(false));
        return game.SavedText(key);
    }

    bool logged(std::string_view text) const {
        return std::ranges::any_of(log, [text](const std::string& line) { return line.find(text) != line.npos; });
    }

    std::vector<std::string> log;
    DrivenGame game;
};

} // namespace verdantia
