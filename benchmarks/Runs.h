#pragma once

namespace verdantia {

/// How long the benchmarks run: in full, or once each, which only shows that they still work.
struct Runs {
    bool smoke = false;

    /// The count of iterations, or one for a smoke run.
    int operator()(int iterations) const { return smoke ? 1 : iterations; }
    /// The seconds to measure for, or a token few for a smoke run.
    double Seconds(double seconds) const { return smoke ? 0.1 : seconds; }
};

void RegisterFrameBenchmarks(const Runs& runs);
void RegisterEconomyBenchmarks(const Runs& runs);
void RegisterProcessBenchmarks(const Runs& runs);

} // namespace verdantia
