/// The clock, and conversions between clock values and date texts ("YYYY-MM-DD HH:MM:SS").
#pragma once

#include <string>

namespace verdantia {

class Dates {
public:
    /// Now, in seconds since the Unix epoch.
    static double GetTimeIntervalSinceOSRefDate();
    /// The clock value of a date in a time zone; 0 when either text is empty or unreadable.
    static double GetTimeIntervalFromDateInLocalTime(const std::string& date, const std::string& timeZone);
    /// Seconds from one date to another; 0 when either text is empty or unreadable.
    static double GetTimeIntervalBetweenDates(const std::string& from, const std::string& to);
    /// Calendar days from one date to another; -1 when `to` is on an earlier day or a text has no time of day.
    static int GetDaysBetweenDateTimes(const std::string& from, const std::string& to);
    static std::string FormatTimeToDate(double seconds);
};

} // namespace verdantia
