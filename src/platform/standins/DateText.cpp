/*
 * Converts between date texts and seconds since the epoch. parseDate has each text's shape checked
 * before digitsValue reads it, because digitsValue itself accepts any character. The two public
 * format functions share formatDate and differ only in the C library call that they pass as
 * breakDown.
 */
#include "platform/standins/DateText.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace verdantia::platform {

namespace {

constexpr double kFirstSecond = -62'135'596'800; // 0001-01-01 00:00:00
constexpr double kLastSecond = 253'402'300'799;  // 9999-12-31 23:59:59

/// Whether the text has the shape, in which "0" stands for any digit.
bool hasShape(std::string_view text, std::string_view shape) {
    // Given both end iterators, std::equal also compares the lengths, so a text that is too short
    // or too long does not match.
    return std::equal(text.begin(), text.end(), shape.begin(), shape.end(),
                      [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}

int digitsValue(std::string_view digits) {
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

/// Seconds east of Greenwich.
std::optional<int> parseZone(std::string_view zone) {
    if (zone == "UTC" || zone == "GMT") return 0;
    if (zone.starts_with("UTC") || zone.starts_with("GMT")) zone.remove_prefix(3);
    if (!zone.starts_with('+') && !zone.starts_with('-')) return std::nullopt;
    const int sign = zone.starts_with('-') ? -1 : 1;
    zone.remove_prefix(1);

    int minutes = 0;
    // Takes the minutes off the end so that only hours remain: "0530" gives 30 and leaves "05",
    // and "5:30" leaves "5:" and then "5". Three digits such as "530" match no shape here or below
    // and are refused.
    if (hasShape(zone, "00:00") || hasShape(zone, "0:00") || hasShape(zone, "0000")) {
        minutes = digitsValue(zone.substr(zone.size() - 2));
        zone.remove_suffix(2);
        if (zone.ends_with(':')) zone.remove_suffix(1);
    }
    if (!hasShape(zone, "0") && !hasShape(zone, "00")) return std::nullopt;
    const int hours = digitsValue(zone);
    if (hours > 23 || minutes > 59) return std::nullopt;
    return sign * (hours * 3600 + minutes * 60);
}

std::string formatDate(double seconds, std::tm* (*breakDown)(const std::time_t*, std::tm*)) {
    // Written as a negated range so that NaN fails as well. The check must come before the cast,
    // which is undefined for values that time_t cannot hold.
    if (!(seconds >= kFirstSecond && seconds <= kLastSecond)) return {};
    // Rounds down rather than towards zero: -0.5 becomes -1, which is 23:59:59 on the last day of
    // 1969, not midnight of 1970.
    const auto time = static_cast<std::time_t>(std::floor(seconds));
    std::tm parts{};
    if (!breakDown(&time, &parts)) return {};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                       parts.tm_hour, parts.tm_min, parts.tm_sec);
}

} // namespace

std::optional<double> parseDate(std::string_view date, std::string_view timeZone) {
    const std::optional<int> offset = parseZone(timeZone);
    if (!offset || !hasShape(date, "0000-00-00 00:00:00")) return std::nullopt;

    const auto field = [date](std::size_t start, std::size_t length = 2) {
        return digitsValue(date.substr(start, length));
    };
    const std::chrono::year_month_day day = std::chrono::year(field(0, 4)) / field(5) / field(8);
    const int hour = field(11), minute = field(14), second = field(17);
    // The shape lets any digits through, so ranges are checked here. ok() knows month lengths and
    // leap years and refuses 2023-02-29; a leap second written as 60 is refused too.
    if (!day.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;

    const std::chrono::seconds midnight = std::chrono::sys_days(day).time_since_epoch();
    // Zones east of Greenwich are ahead, so their offset is subtracted: 1970-01-01 02:00:00 at
    // "+02:00" is 7200 - 7200 = 0.
    return static_cast<double>(midnight.count() + hour * 3600 + minute * 60 + second - *offset);
}

std::string formatUtcDate(double seconds) {
    return formatDate(seconds, gmtime_r);
}

std::string formatLocalDate(double seconds) {
    return formatDate(seconds, localtime_r);
}

} // namespace verdantia::platform
