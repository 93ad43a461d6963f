/*
 * Launches a game, runs one script on it and turns the outcome into the exit code, 0 if every
 * command succeeded and 1 otherwise. The script and the clock are checked before the launch, so a
 * bad argument ends the program without starting the game.
 */
#include "desktop/CommandLine.h"
#include "drive/DrivenGame.h"
#include "drive/Driver.h"
#include "engine/base/StartupError.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace verdantia {
namespace {

/// The end of the year 9999, beyond which dates cannot be written.
constexpr double kLatestClock = 253'402'300'799;

int Drive(const CommandLine& line) {
    std::ifstream file(line.script);
    // With no name or "-" the commands come from standard input, and the failed opening of `file`
    // does not matter.
    const bool fromFile = !line.script.empty() && line.script != "-";
    if (fromFile && (!file || std::filesystem::is_directory(line.script)))
        throw StartupError("cannot read the script " + line.script);

    DrivenGame game({.engine = line.engine, .settings = line.settings});
    if (line.clock) game.options.clock = *line.clock;
    // The test is negated because NaN compares false with everything: it is refused here, whereas
    // a plain "greater than" would let it through.
    if (!(std::abs(game.options.clock) <= kLatestClock)) throw StartupError("--clock is out of range");

    game.Launch();
    const bool succeeded = RunScript(game, fromFile ? file : std::cin, fromFile ? line.script : "stdin", std::cout);
    game.Quit();
    return succeeded ? 0 : 1;
}

} // namespace
} // namespace verdantia

int main(int argc, char** argv) {
    return verdantia::RunProgram(verdantia::Program::Driver, argc, argv, verdantia::Drive);
}
