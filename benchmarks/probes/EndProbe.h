#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

/// Prints the process's peak resident memory in megabytes, and ends it without the time that tidying up would take.
[[noreturn]] inline void EndProbe() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kilobytes = 0;
    status >> kilobytes;
    std::printf("%f\n", kilobytes / 1024);
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
