// What only a whole process shows: the time to launch, the peak memory, and the processor's use while minimised.

#include "LateZoo.h"
#include "Runs.h"
#include "engine/base/Clock.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>

namespace verdantia {
namespace {

constexpr int kLaunches = 10;
constexpr double kSecondsMinimised = 3;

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

using Figures = std::map<std::string, double>;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Runs a probe offscreen to its end, and gives the figures that it printed. Its "first_frame" becomes the seconds
/// from the start of the process.
Figures RunProbe(std::vector<std::string> words) {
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
    const double start = SteadySeconds();
    if (posix_spawn(&child, arguments[0], &files, nullptr, arguments.data(), environ) == 0) waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&files);
    if (status != 0) throw std::runtime_error(words[0] + " failed");

    Figures figures;
    std::ifstream printed(output);
    std::string name;
    for (double value = 0; printed >> name >> value;) figures[name] = value;
    figures.at("first_frame") -= start;
    return figures;
}

void LaunchRepeatedly(benchmark::State& state, const std::vector<std::string>& command) {
    // Once unmeasured, for the graphics driver's shader cache.
    RunProbe(command);
    for (auto _ : state) {
        const Figures figures = RunProbe(command);
        state.SetIterationTime(figures.at("first_frame"));
        state.counters["peak_mb"] = figures.at("peak_mb");
    }
}

void LaunchGame(benchmark::State& state) {
    const SavedLateZoo folder;
    LaunchRepeatedly(state, {GAME_PROBE, folder.path()});
}

void LaunchBareWindow(benchmark::State& state) {
    LaunchRepeatedly(state, {BARE_WINDOW});
}

void Minimised(benchmark::State& state, double seconds) {
    const SavedLateZoo folder;
    for (auto _ : state) {
        const Figures figures = RunProbe({GAME_PROBE, folder.path(), "minimised", std::to_string(seconds)});
        state.counters["frames"] = figures.at("frames");
        state.counters["core_share"] = figures.at("core_share");
    }
}

} // namespace

void RegisterProcessBenchmarks(const Runs& runs) {
    for (auto* launch : {benchmark::RegisterBenchmark("LaunchGame", LaunchGame),
                         benchmark::RegisterBenchmark("LaunchBareWindow", LaunchBareWindow)})
        launch->UseManualTime()->Iterations(runs(kLaunches));
    benchmark::RegisterBenchmark("Minimised", Minimised, runs.Seconds(kSecondsMinimised))->UseRealTime()->Iterations(1);
}

} // namespace verdantia
