/*
 * Hands each log line to the installed sink, or to standard error when there is none.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace verdantia {
namespace {

std::function<void(std::string_view)> logSink;

} // namespace

void logText(std::string_view line) {
    // The print below adds its own newline.
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (logSink) return logSink(line);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void setLogSink(std::function<void(std::string_view)> sink) {
    logSink = std::move(sink);
}

} // namespace verdantia
