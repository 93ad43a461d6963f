/*
 * Formats durations in several styles, all of which split the time through Duration. The styles
 * differ in which units they show, whether they round up and where they switch units. Several
 * compare the unsplit seconds with a minute or an hour, so exactly 60 seconds or 60 minutes stays
 * in the smaller unit, while a fraction more moves on.
 */
#include "framework/app/TimeText.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace verdantia {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

/// A duration cut to whole seconds.
struct Duration {
    // Negative, infinite and NaN times become 0. The upper bound keeps the conversion within 64
    // bits.
    explicit Duration(double seconds)
        : total(std::isfinite(seconds) ? static_cast<std::int64_t>(std::clamp(seconds, 0.0, 1e18)) : 0) {}

    // Members are initialized in this order, so each total must precede what is derived from it.
    // 3725 seconds give 62 total minutes, 1 total hour, 2 minutes and 5 seconds.
    std::int64_t total;
    std::int64_t totalMinutes = total / kMinute;
    std::int64_t totalHours = total / kHour;
    std::int64_t days = total / kDay;
    std::int64_t hours = totalHours % 24;
    std::int64_t minutes = totalMinutes % 60;
    std::int64_t seconds = total % 60;
};

/// Appends "5m" or " 5m", unless the count is 0.
void AppendUnit(std::string& text, std::int64_t count, char unit) {
    if (count != 0) text += fmt::format("{}{}{}", text.empty() ? "" : " ", count, unit);
}

// The large unit appears even when it is 0, the small one only when it is not: "2h", "2h 5m".
std::string TwoUnits(std::int64_t large, char largeUnit, std::int64_t small, char smallUnit) {
    std::string text = fmt::format("{}{}", large, largeUnit);
    AppendUnit(text, small, smallUnit);
    return text;
}

/// For more than a minute. A full hour still counts in minutes: "60m".
std::string MinutesOrHoursText(double seconds) {
    const Duration time(seconds);
    if (seconds <= kHour) return TwoUnits(time.totalMinutes, 'm', time.seconds, 's');
    // 3720 seconds give "1h 2m". With seconds left over, zero minutes are kept: 3605 gives "1h 0m
    // 5s".
    if (time.seconds == 0) return TwoUnits(time.totalHours, 'h', time.minutes, 'm');
    return fmt::format("{}h {}m {}s", time.totalHours, time.minutes, time.seconds);
}

std::string ClockText(double seconds, TimeTextStyle style) {
    const Duration time(seconds);
    const char* noHours = style.hoursShown ? "00:" : "";
    // The limit is inclusive, so 60 seconds show as "00:60" and, further down, 3600 as "60:00"
    // with padded minutes.
    if (seconds <= kMinute) return fmt::format("{}00:{:02}", noHours, time.total);
    if (seconds > kHour) return fmt::format("{:02}:{:02}:{:02}", time.totalHours, time.minutes, time.seconds);
    if (style.minutesPadded) return fmt::format("{}{:02}:{:02}", noHours, time.totalMinutes, time.seconds);
    return fmt::format("{}:{:02}", time.totalMinutes, time.seconds);
}

bool IsOverAMinute(float seconds) {
    // Infinity is excluded because Duration counts it as 0.
    return std::isfinite(seconds) && seconds > kMinute;
}

} // namespace

std::string TimeText::FormatTimeText(int milliseconds, TimeTextStyle style) {
    // Dividing as double keeps the fraction: 60000 gives "60s" in the short style, 60001 gives
    // "1m".
    const double seconds = milliseconds / 1000.0;
    if (style.clock) return ClockText(seconds, style);
    if (seconds > kMinute) return MinutesOrHoursText(seconds);
    return fmt::format("{}{}", Duration(seconds).total, style.shortSeconds ? "s" : " seconds");
}

std::string TimeText::FormatTimeText2(double seconds, bool longWords) {
    const Duration time(seconds);
    if (!longWords) return fmt::format("{} d, {} h, {} m, {} s", time.days, time.hours, time.minutes, time.seconds);
    return fmt::format("{} days, {} hours, {} mins, {} secs", time.days, time.hours, time.minutes, time.seconds);
}

// Units that are 0 are left out, so a time below one second gives an empty text.
std::string TimeText::FormatTimeText3(double seconds) {
    const Duration time(seconds);
    std::string text;
    AppendUnit(text, time.days, 'd');
    AppendUnit(text, time.hours, 'h');
    AppendUnit(text, time.minutes, 'm');
    AppendUnit(text, time.seconds, 's');
    return text;
}

std::string TimeText::FormatTimeTextHM(float seconds) {
    const Duration time(seconds);
    // Started minutes count in full, and at least one is shown: 0 gives "1m", 61 gives "2m".
    const std::int64_t minutes = std::max<std::int64_t>(1, time.totalMinutes + (time.seconds > 0));
    // Tests the time before rounding, so 3599 seconds give "60m" and 3601 give "1h 1m".
    if (time.total < kHour) return fmt::format("{}m", minutes);
    return TwoUnits(minutes / 60, 'h', minutes % 60, 'm');
}

// Unlike the single digit form, this gives an empty text below one second.
std::string TimeText::FormatTimeTextHMS(float seconds) {
    if (IsOverAMinute(seconds)) return MinutesOrHoursText(seconds);
    std::string text;
    AppendUnit(text, Duration(seconds).total, 's');
    return text;
}

std::string TimeText::FormatTimeTextSingleDigit(float seconds) {
    const Duration time(seconds);
    if (!IsOverAMinute(seconds)) return fmt::format("{}s", time.total);
    if (seconds <= kHour) return fmt::format("{}m", time.totalMinutes + (time.seconds > 0));
    // Rounds up by whole minutes only: 3659 seconds give "1h", 3660 give "2h".
    return fmt::format("{}h", time.totalHours + (time.minutes > 0));
}

// Shows the largest unit that is not 0 and the next one down, cutting the rest: 90061 seconds give
// "1d 1h".
std::string TimeText::FormatTimeTextDoubleDigit(float seconds) {
    const Duration time(seconds);
    if (time.days > 0) return TwoUnits(time.days, 'd', time.hours, 'h');
    if (time.hours > 0) return TwoUnits(time.hours, 'h', time.minutes, 'm');
    if (time.minutes > 0) return TwoUnits(time.minutes, 'm', time.seconds, 's');
    return fmt::format("{}s", time.seconds);
}

} // namespace verdantia
