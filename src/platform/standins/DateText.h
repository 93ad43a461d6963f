/// Dates as "YYYY-MM-DD HH:MM:SS" texts, and the seconds since the Unix epoch that they stand for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace verdantia::platform {

/// The zone is "UTC", "GMT", or an offset such as "+02:00", "-0530" or "GMT+1".
std::optional<double> parseDate(std::string_view date, std::string_view timeZone);

/// Both are empty for a time outside the years 1 to 9999.
std::string formatUtcDate(double seconds);
std::string formatLocalDate(double seconds);

} // namespace verdantia::platform
