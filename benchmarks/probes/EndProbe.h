#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

/// Prints a figure for the bench to read, as "NAME VALUE".
inline void PrintFigure(const char* name, double value) {
    std::printf("%s %f\n", name, value);
}

/// The moment on the system's steady clock, which the bench sets against the moment that it started the probe: the
/// time to launch ends here, and not when the process has given back all of its memory.
inline void PrintFirstFrameTime() {
    PrintFigure("first_frame",
                std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

/// Prints the process's peak resident memory in megabytes, and ends it without the time that tidying up would take.
[[noreturn]] inline void EndProbe() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kilobytes = 0;
    status >> kilobytes;
    PrintFigure("peak_mb", kilobytes / 1024);
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
