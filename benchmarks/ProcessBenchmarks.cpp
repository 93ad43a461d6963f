// What only a whole process shows: the time to launch, the peak memory, and the processor's use while minimised.

#include "LateZoo.h"
#include "engine/base/Clock.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace verdantia {
namespace {

constexpr int kLaunches = 10;

/// A data folder that holds a late zoo, saved just now by the real clock.
class SavedLateZoo : public TemporaryFolder {
public:
    SavedLateZoo() {
        constexpr double kSecondsOfSettingUp = 10;
        LateZoo(kLateAnimalsPerPlot,
                {.engine = {.dataFolder = path()}, .clock = SystemClock().now() - kSecondsOfSettingUp})
            .Quit();
    }
};

/// Runs a probe offscreen to its end, and gives the numbers that it printed.
std::vector<double> RunProbe(std::vector<std::string> words) {
    const TemporaryFolder folder;
    const std::string output = folder.path() + "output";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);

    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, arguments[0], &files, nullptr, arguments.data(), environ) == 0) waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&files);
    if (status != 0) throw std::runtime_error(words[0] + " failed");

    std::vector<double> numbers;
    std::ifstream printed(output);
    for (double number = 0; printed >> number;) numbers.push_back(number);
    return numbers;
}

void LaunchRepeatedly(benchmark::State& state, const std::vector<std::string>& command) {
    // Once unmeasured, for the graphics driver's shader cache.
    RunProbe(command);
    for (auto _ : state) state.counters["peak_mb"] = RunProbe(command).at(0);
}

void LaunchGame(benchmark::State& state) {
    const SavedLateZoo folder;
    LaunchRepeatedly(state, {GAME_PROBE, folder.path()});
}
BENCHMARK(LaunchGame)->UseRealTime()->Iterations(kLaunches);

void LaunchBareWindow(benchmark::State& state) {
    LaunchRepeatedly(state, {BARE_WINDOW});
}
BENCHMARK(LaunchBareWindow)->UseRealTime()->Iterations(kLaunches);

void Minimised(benchmark::State& state) {
    const SavedLateZoo folder;
    for (auto _ : state) {
        const std::vector<double> figures = RunProbe({GAME_PROBE, folder.path(), "minimised"});
        state.counters["frames"] = figures.at(0);
        state.counters["core_share"] = figures.at(1);
    }
}
BENCHMARK(Minimised)->UseRealTime()->Iterations(1);

} // namespace
} // namespace verdantia
