#pragma once

/// The game's diagnostics: plain lines on standard error.

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace verdantia {

void logText(std::string_view line);

template <class... Args>
void logLine(fmt::format_string<Args...> format, Args&&... args) {
    logText(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Sends the log elsewhere, for tests and benchmarks. An empty function restores standard error.
void setLogSink(std::function<void(std::string_view)> sink);

} // namespace verdantia
