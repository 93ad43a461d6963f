/*
 * Starts RunProgram() with bad arguments and compares the lines that reach the log with the texts
 * that reach the message box. run() puts a small body in the place of a real program: it loads the
 * settings and locks the data folder, which is enough to fail in the ways tested here. Both lists
 * are cleared at each start, so the checks see one run at a time.
 */
#include "desktop/CommandLine.h"

#include "desktop/Settings.h"
#include "engine/base/Log.h"
#include "engine/io/FolderLock.h"
#include "engine/io/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace verdantia {
namespace {

/// What stops a program at launch, as the log and the message box each have it.
class StartupFailure : public testing::Test {
protected:
    StartupFailure() {
        setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    // The sink holds `this`, so it has to go before the lists that it writes to.
    ~StartupFailure() override { setLogSink({}); }

    int run(Program program, std::vector<const char*> arguments) {
        logged.clear();
        shown.clear();
        // The first argument is the program's own name, as in main().
        arguments.insert(arguments.begin(), "verdantia");
        return RunProgram(
            program, static_cast<int>(arguments.size()), arguments.data(),
            [](CommandLine line) {
                // The environment is left out, so that variables of the tester's shell cannot
                // change the outcome.
                loadSettings({.environment = false, .overrides = line.settings});
                FolderLock lock(line.engine.dataFolder);
                return 0;
            },
            [this](const std::string& text) { shown.push_back(text); });
    }

    TemporaryFolder folder;
    std::vector<std::string> logged;
    std::vector<std::string> shown;
};

TEST_F(StartupFailure, TheGameShowsTheLineThatItWritesAndTheDriverShowsNothing) {
    // Held for the whole test, so that the third case meets a folder that is in use.
    const FolderLock otherGame(folder.path());
    const std::vector<const char*> cases[] = {
        {"--size", "0x800"},
        {"--set", "no.such=1"},
        {"--data-dir", folder.path().c_str()},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.front());
        EXPECT_NE(run(Program::Game, arguments), 0);
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(shown, logged);

        // The driver must still log its one line; what differs is the empty message box.
        EXPECT_NE(run(Program::Driver, arguments), 0);
        EXPECT_EQ(logged.size(), 1u);
        EXPECT_TRUE(shown.empty());
    }

    // A folder inside the locked one has a lock of its own, so the game starts here, and in
    // silence.
    const std::string free = folder.path() + "free";
    EXPECT_EQ(run(Program::Game, {"--data-dir", free.c_str()}), 0);
    EXPECT_TRUE(shown.empty() && logged.empty());
}

} // namespace
} // namespace verdantia
