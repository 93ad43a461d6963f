#include "desktop/CommandLine.h"

#include "desktop/DesktopGame.h"
#include "engine/base/Log.h"

#include <CLI/CLI.hpp>

namespace verdantia {
namespace {

constexpr int kCannotStart = 1;
constexpr int kBadUsage = 2;

void DeclareSharedOptions(CLI::App& app, CommandLine& line) {
    app.set_version_flag("--version", "Verdantia " VERDANTIA_VERSION);
    app.add_option("--data-dir", line.engine.dataFolder, "Folder for the saved game")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&line](const std::string& size) { SetWindowSize(line.engine, size); },
           "Size of the window in pixels (default 1280x800)")
        ->type_name("WxH");
    app.add_option("--set", line.settings, "Change a setting for this run; may be repeated")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
}

void DeclareDriverOptions(CLI::App& app, CommandLine& line) {
    app.add_option("--clock", line.clock, "Where the simulated clock starts")->type_name("UNIX_SECONDS");
    app.add_option("SCRIPT", line.script, "Commands, one a line (default: standard input)")->type_name("");
}

} // namespace

int RunProgram(Program program, int argc, const char* const* argv, const std::function<int(CommandLine)>& body) {
    const bool isDriver = program == Program::Driver;
    CLI::App app(isDriver ? "Plays Verdantia from a script, without a display." : "Verdantia, an idle zoo game.",
                 isDriver ? "verdantia-drive" : "verdantia");
    CommandLine line;
    DeclareSharedOptions(app, line);
    if (isDriver) DeclareDriverOptions(app, line);

    try {
        app.parse(argc, argv);
        return body(std::move(line));
    } catch (const CLI::Success& answer) {
        return app.exit(answer);
    } catch (const CLI::ParseError& error) {
        logLine("{}: {} (see --help)", app.get_name(), error.what());
        return kBadUsage;
    } catch (const std::exception& error) {
        logLine("{}: {}", app.get_name(), error.what());
        return kCannotStart;
    }
}

} // namespace verdantia
