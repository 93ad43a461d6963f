/*
 * Takes the clock from the engine and leaves reading and writing date texts to the platform
 * bridge. The interval functions answer 0 for an empty text without calling the bridge, and the
 * day count cuts both texts back to midnight before it asks for the interval between them.
 */
#include "framework/app/Dates.h"

#include "engine/Engine.h"
#include "platform/BridgeMethods.h"
#include "platform/Platform.h"

namespace verdantia {
namespace {

using platform::Platform;
namespace utilities = platform::utilities;

constexpr double kSecondsPerDay = 86400;

/// Empty when the text has no time of day.
std::string MidnightOf(const std::string& dateTime) {
    const std::size_t blank = dateTime.find(' ');
    return blank == std::string::npos ? "" : dateTime.substr(0, blank) + " 00:00:00";
}

} // namespace

double Dates::GetTimeIntervalSinceOSRefDate() {
    return Engine::get().now();
}

double Dates::GetTimeIntervalFromDateInLocalTime(const std::string& date, const std::string& timeZone) {
    if (date.empty() || timeZone.empty()) return 0;
    return Platform::get().bridge.call(utilities::kGetTimeIntervalFromDateInLocalTime, date, timeZone);
}

double Dates::GetTimeIntervalBetweenDates(const std::string& from, const std::string& to) {
    if (from.empty() || to.empty()) return 0;
    return Platform::get().bridge.call(utilities::kGetTimeIntervalBetweenDates, from, to);
}

int Dates::GetDaysBetweenDateTimes(const std::string& from, const std::string& to) {
    const std::string first = MidnightOf(from);
    const std::string last = MidnightOf(to);
    // A text without a blank gives the same -1 as an earlier last day, so callers cannot tell the
    // two apart.
    if (first.empty() || last.empty()) return -1;
    const double seconds = GetTimeIntervalBetweenDates(first, last);
    // From 23:50 to 00:10 on the next day, the two midnights lie 86400 seconds apart, which counts
    // as 1 day.
    return seconds < 0 ? -1 : static_cast<int>(seconds / kSecondsPerDay);
}

std::string Dates::FormatTimeToDate(double seconds) {
    return Platform::get().bridge.call(utilities::kTimeToDate, seconds);
}

} // namespace verdantia
