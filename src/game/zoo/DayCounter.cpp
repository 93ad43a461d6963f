/*
 * Counts the days between two dates and recounts only when either text differs from the last call.
 */
#include "game/zoo/DayCounter.h"

#include "framework/app/Dates.h"

#include <algorithm>

namespace verdantia {

bool DayCounter::IsReadable(const std::string& date) {
    // Takes an interval of 0 as the sign of an unreadable date.
    return Dates::GetTimeIntervalFromDateInLocalTime(date, "UTC") != 0;
}

int DayCounter::CountDaysSince(const std::string& date, const std::string& today) {
    if (date == countedFrom && today == countedTo) return days;
    countedFrom = date;
    countedTo = today;
    // Tested before the empty date, so an unreadable today gives 0 even where kNever would apply.
    if (!IsReadable(today)) {
        days = 0;
    } else {
        // Without the lower limit, a date one day ahead of today would give -1 and pass for
        // kNever.
        days = date.empty() ? kNever : std::max(Dates::GetDaysBetweenDateTimes(date, today), 0);
    }
    return days;
}

} // namespace verdantia
