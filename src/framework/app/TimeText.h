/// Display texts for durations. A negative or non-finite duration shows as a duration of 0.
#pragma once

#include <string>

namespace verdantia {

/// The forms of `TimeText::FormatTimeText`; the default is words ("1h 1m 1s", "59 seconds").
struct TimeTextStyle {
    bool clock = false;         ///< "1:05" instead of "1m 5s".
    bool minutesPadded = false; ///< Clock form: "01:05".
    bool hoursShown = false;    ///< Clock form: "00:01:05".
    bool shortSeconds = false;  ///< Word form: "59s".
};

class TimeText {
public:
    static std::string FormatTimeText(int milliseconds, TimeTextStyle style = {});
    /// All four units: "1 d, 0 h, 1 m, 1 s", or "1 days, 0 hours, 1 mins, 1 secs".
    static std::string FormatTimeText2(double seconds, bool longWords);
    /// The units that are not zero: "1d 1m 1s". Empty below one second.
    static std::string FormatTimeText3(double seconds);
    /// Hours and minutes, rounded up and never below "1m": "25h 2m".
    static std::string FormatTimeTextHM(float seconds);
    /// "1h 0m 1s", "1h 5m", "60s". Empty below one second.
    static std::string FormatTimeTextHMS(float seconds);
    /// The largest unit up to hours, rounded up: "2h".
    static std::string FormatTimeTextSingleDigit(float seconds);
    /// The two largest units, cut: "1d 1h".
    static std::string FormatTimeTextDoubleDigit(float seconds);
};

} // namespace verdantia
