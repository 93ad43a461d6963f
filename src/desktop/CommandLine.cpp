/*
 * Turns the arguments into a CommandLine, hands it to the body of the game or the driver, and
 * turns every outcome into an exit status. Options are bound to the fields of one CommandLine,
 * which parsing fills before the body receives it. The driver has the shared options and two more.
 */
#include "desktop/CommandLine.h"

#include "desktop/DesktopGame.h"
#include "engine/base/Log.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

namespace verdantia {
namespace {

constexpr int kCannotStart = 1;
constexpr int kBadUsage = 2;

void DeclareSharedOptions(CLI::App& app, CommandLine& line) {
    app.set_version_flag("--version", "Verdantia " VERDANTIA_VERSION);
    app.add_option("--data-dir", line.engine.dataFolder, "Folder for the saved game")->type_name("DIR");
    // The callback runs while the arguments are parsed, so a size that SetWindowSize refuses
    // throws out of the parsing and the body never starts.
    app.add_option_function<std::string>(
           "--size", [&line](const std::string& size) { SetWindowSize(line.engine, size); },
           "Size of the window in pixels (default 1280x800)")
        ->type_name("WxH");
    // A list option would otherwise take all the plain words after it. With one value for each
    // --set, the driver's SCRIPT can follow it and is not read as another setting.
    app.add_option("--set", line.settings, "Change a setting for this run; may be repeated")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
}

void DeclareDriverOptions(CLI::App& app, CommandLine& line) {
    app.add_option("--clock", line.clock, "Where the simulated clock starts")->type_name("UNIX_SECONDS");
    app.add_option("SCRIPT", line.script, "Commands, one a line (default: standard input)")->type_name("");
}

/// SDL would otherwise try one kind of display after another, and some of its tries complain on standard error.
bool HasDisplay() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

} // namespace

void ShowStartupFailure(const std::string& line) {
    if (HasDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Verdantia", line.c_str(), nullptr);
}

int RunProgram(Program program, int argc, const char* const* argv, const std::function<int(CommandLine)>& body,
               const std::function<void(const std::string&)>& show) {
    const bool isDriver = program == Program::Driver;
    CLI::App app(isDriver ? "Plays Verdantia from a script, without a display." : "Verdantia, an idle zoo game.",
                 isDriver ? "verdantia-drive" : "verdantia");
    CommandLine line;
    DeclareSharedOptions(app, line);
    if (isDriver) DeclareDriverOptions(app, line);

    // Both programs log the line, but only the game shows it, so a driver run by a script never
    // waits for a message box to be closed.
    const auto fail = [&](int status, const std::string& why) {
        logText(why);
        if (!isDriver) show(why);
        return status;
    };
    // The body runs inside the try, so its exceptions are reported like those of the parsing. The
    // library throws Success for --help and --version, and Success is itself a ParseError, so it
    // must be caught first or the answers would count as bad usage.
    try {
        app.parse(argc, argv);
        return body(std::move(line));
    } catch (const CLI::Success& answer) {
        return app.exit(answer);
    } catch (const CLI::ParseError& error) {
        return fail(kBadUsage, fmt::format("{}: {} (see --help)", app.get_name(), error.what()));
    } catch (const std::exception& error) {
        return fail(kCannotStart, fmt::format("{}: {}", app.get_name(), error.what()));
    }
}

} // namespace verdantia
