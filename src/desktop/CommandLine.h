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

/// Reads the arguments and returns what `body` returns. `--help` and `--version` are answered instead. A bad argument
/// or an exception from `body` gives one line on standard error and a status other than 0.
int RunProgram(Program program, int argc, const char* const* argv, const std::function<int(CommandLine)>& body);

} // namespace verdantia
