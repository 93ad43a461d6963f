/// The options of the game and of the driver, and how both report that they cannot start.
#pragma once

#include "engine/Engine.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace verdantia {

enum class Program { Game, Driver };

struct CommandLine {
    /// The data folder is empty when none was given.
    EngineOptions engine;
    /// KEY=VALUE each.
    std::vector<std::string> settings;

    // The driver's only.
    std::optional<double> clock;
    std::string script;
};

/// A player who starts the game from a desktop sees no terminal: when there is a display, this shows them the line
/// in a message box and waits until it is closed. Without one it does nothing.
void ShowStartupFailure(const std::string& line);

/// Reads the arguments and returns what `body` returns. `--help` and `--version` are answered instead. A bad argument
/// or an exception from `body` gives one line on standard error and a status other than 0; the game, never the driver,
/// also hands that line to `show`.
int RunProgram(Program program, int argc, const char* const* argv, const std::function<int(CommandLine)>& body,
               const std::function<void(const std::string&)>& show = ShowStartupFailure);

} // namespace verdantia
