#pragma once

#include <string>

namespace verdantia {

/// Counts calendar days between two date texts. It is asked every frame, so it remembers its last answer.
class DayCounter {
public:
    static constexpr int kNever = -1;

    static bool IsReadable(const std::string& date);

    /// `kNever` for an empty date. 0 while today is empty, unreadable or earlier, so that nothing falls due on it.
    int CountDaysSince(const std::string& date, const std::string& today);

private:
    std::string countedFrom;
    std::string countedTo;
    int days = 0;
};

} // namespace verdantia
