/*
 * Starts the real executables through the shell and checks their exit status, output and error
 * text. run() gives them their input from a file in the test's folder and leaves what they print
 * in `out` and `err`, where the next run replaces it. The folder itself stays for the whole test,
 * so a later run can find what an earlier one saved.
 */
#include "drive/DrivenGame.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

namespace verdantia {
namespace {

/// Runs the built programs as a shell would, in an empty folder and without a display.
class Programs : public ::testing::Test {
protected:
    int run(const std::string& commandLine, const std::string& input = "") {
        // Even an empty input is written, so that a driver without commands meets the end of its
        // input instead of waiting on the terminal.
        writeFile(folder.path() + "in", input);
        // Both XDG folders point into the test's folder, which keeps the tester's own settings and
        // saves out of the run. The built programs come first in PATH, before installed ones of
        // the same name.
        const int status = std::system(
            fmt::format("cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_CONFIG_HOME='{0}' "
                        "XDG_DATA_HOME='{0}' PATH='{1}':\"$PATH\" {2} <in >out 2>err",
                        folder.path(), PROGRAM_FOLDER, commandLine)
                .c_str());
        out = readFile(folder.path() + "out").value_or("");
        err = readFile(folder.path() + "err").value_or("");
        // A run that did not exit normally gives -1, which matches no status expected below.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TemporaryFolder folder;
    std::string out;
    std::string err;
};

TEST_F(Programs, AnswerHelpAndVersion) {
    EXPECT_EQ(run("verdantia --help"), 0);
    EXPECT_NE(out.find("--data-dir"), std::string::npos);
    EXPECT_EQ(run("verdantia --version"), 0);
    EXPECT_TRUE(out.starts_with("Verdantia 1.")) << out;
}

TEST_F(Programs, SayInOneLineWhyTheyCannotStart) {
    // This game runs in the test's own process and keeps its data folder in use, so the program
    // started with "taken" has to give up.
    DrivenGame other({.engine = {.dataFolder = folder.path() + "taken"}});
    other.Launch();

    // "in" is the input file that run() writes, so no folder can be made below it. Without a
    // display the game should stop by itself; if it hung, `timeout` would end it with 124, which
    // the status check refuses.
    const std::pair<const char*, const char*> cases[] = {
        {"verdantia --bogus", "--bogus"},
        {"verdantia --size 100", "--size"},
        {"verdantia --size 0x800", "--size"},
        {"verdantia --set no.such=1", "no.such"},
        {"verdantia --data-dir in/below-a-file", "below-a-file"},
        {"verdantia --data-dir taken", "taken"},
        {"timeout 20 verdantia", "display"},
        {"verdantia-drive --clock noon", "--clock"},
        {"verdantia-drive nowhere.txt", "nowhere.txt"},
    };
    for (const auto& [commandLine, culprit] : cases) {
        SCOPED_TRACE(commandLine);
        const int status = run(commandLine);
        EXPECT_TRUE(status == 1 || status == 2) << status;
        EXPECT_EQ(out, "");
        EXPECT_EQ(std::ranges::count(err, '\n'), 1) << err;
        EXPECT_NE(err.find(culprit), std::string::npos) << err;
    }
}

TEST_F(Programs, TheDriverPrintsOnlyAnswersAndSavesAtTheEndOfItsInput) {
    // One bad command makes the status 1, yet the next one still runs and takes its picture.
    EXPECT_EQ(run("verdantia-drive --data-dir save --size 400x300 --clock 1700000000", "dance\nshot shot.png\n"), 1);
    EXPECT_EQ(out, "error: unknown command \"dance\"\nok\n");
    EXPECT_EQ(Image::load(folder.path() + "shot.png").value().height, 300);

    // The second process reads what the first saved when its input ended. The time saved equals
    // the given clock, as no command let time pass. The last command has no line break after it
    // and must be answered all the same.
    EXPECT_EQ(run("verdantia-drive --data-dir save --clock 1700000000", "get LastSaveTimestamp\nexists font.fnt"), 0);
    EXPECT_EQ(out, "1700000000.000000\nok\nyes\nok\n");
}

} // namespace
} // namespace verdantia
