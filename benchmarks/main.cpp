// Runs the benchmarks, then sets each figure beside its target. Google Benchmark's options apply, and --smoke runs
// each benchmark once, to show that all of them still work; its figures mean nothing.

#include "Runs.h"
#include "engine/base/Log.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

namespace {

/// Keeps each benchmark's seconds per iteration under its name, and its counters under "name.counter".
class Figures : public benchmark::ConsoleReporter {
public:
    // Plain output, with neither colours nor tabular counters.
    Figures() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as the mean. They are
            // skipped, and the last repetition's figures stay.
            if (run.run_type != Run::RT_Iteration) continue;
            // The parts are joined without a slash, so FrameLogic with the argument 5000 is kept
            // as "FrameLogic5000". Suffixes for the iterations or the kind of time are separate
            // fields and stay out of the key.
            const std::string name = run.run_name.function_name + run.run_name.args;
            // The accumulated time is in seconds whatever unit the console shows, and is the
            // manual time where a benchmark sets one. For example, 0.3 s over 3000 iterations is
            // kept as 0.0001, which the targets show as 0.1 ms.
            values[name] = run.real_accumulated_time / static_cast<double>(run.iterations);
            for (const auto& [counter, value] : run.counters) values[name + "." + counter] = value;
        }
    }

    /// Not a number for a benchmark that was filtered out.
    double operator[](const std::string& name) const { return values.contains(name) ? values.at(name) : NAN; }

private:
    std::map<std::string, double> values;
};

// One row of the closing table. The limit is the highest figure that still passes.
struct Target {
    const char* what;
    double figure;
    double limit;
};

// A figure that was not measured is NaN, and arithmetic keeps it NaN, so a ratio drops out when
// either of its halves was filtered out. The names must match the keys that ReportRuns builds, or
// their rows vanish silently.
void PrintTargets(const Figures& of) {
    const Target targets[] = {
        {"frame logic, times that with one animal a plot", of["FrameLogic5000"] / of["FrameLogic1"], 2},
        {"frame logic, ms", of["FrameLogic5000"] * 1000, 0.1},
        {"allocations in all steady frames", of["SteadyFrames.allocations"], 0},
        {"draw calls", of["DrawnZoo.draw_calls"], 30},
        {"drawn frame, times the background alone", of["DrawnZoo"] / of["DrawnBackground"], 3},
        {"a year away, ms", of["YearAway"] * 1000, 16},
        {"Max preview of nine plots, ms", of["MaxPreview"] * 1000, 4},
        {"autosave, times a bare commit", of["Autosave"] / of["Autosave.bare_seconds"], 3},
        {"launch, times a bare window", of["LaunchGame"] / of["LaunchBareWindow"], 3},
        {"peak memory, MB above a bare window", of["LaunchGame.peak_mb"] - of["LaunchBareWindow.peak_mb"], 100},
        {"minimised, frames drawn", of["Minimised.frames"], 0},
        {"minimised, percent of a core", of["Minimised.core_share"] * 100, 1},
    };
    fmt::print("\n{:<50}{:>10}{:>10}\n", "", "measured", "at most");
    int misses = 0;
    for (const auto& [what, figure, limit] : targets) {
        // Without this a missing figure would be printed as met, because any comparison with NaN
        // is false.
        if (std::isnan(figure)) continue;
        // A figure equal to its limit is met. With a limit of 0, a single allocation or drawn
        // frame is a miss.
        const bool missed = figure > limit;
        misses += missed;
        fmt::print("{:<50}{:>10.3f}{:>10}  {}\n", what, figure, limit, missed ? "MISSED" : "met");
    }
    if (misses > 0) fmt::print("\n{} of the targets missed\n", misses);
}

/// Takes --smoke out of the arguments.
bool TakeSmoke(int& argc, char** argv) {
    // The remaining words keep their order and move forward, and argc shrinks by the number
    // removed: "bench --smoke --x" becomes "bench --x" with an argc of 2.
    char** end =
        std::remove_if(argv + 1, argv + argc, [](const char* word) { return std::string_view(word) == "--smoke"; });
    const bool smoke = end != argv + argc;
    argc = static_cast<int>(end - argv);
    return smoke;
}

} // namespace

int main(int argc, char** argv) {
    verdantia::setLogSink([](std::string_view) {});
    // This must come before the library sees the arguments, since ReportUnrecognizedArguments
    // would reject --smoke and end the program.
    const verdantia::Runs runs{.smoke = TakeSmoke(argc, argv)};
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    verdantia::RegisterFrameBenchmarks(runs);
    verdantia::RegisterEconomyBenchmarks(runs);
    verdantia::RegisterProcessBenchmarks(runs);

    Figures figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    benchmark::Shutdown();
    // Missed targets are only printed. The exit status stays 0.
    PrintTargets(figures);
}
