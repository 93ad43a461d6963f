/*
 * Keeps the range of amounts that share the shown digits, so that Changed turns cash into text
 * only when it leaves that range.
 */
#include "game/rules/LeadingDigits.h"

#include <algorithm>

namespace verdantia {

bool LeadingDigits::Changed(const BigNumber& cash) {
    if (cash >= from && cash < below) return false;

    constexpr int kShownDigits = 3;
    constexpr int kDecimals = 2;
    const int digits = static_cast<int>(cash.ToString().size());
    // For 123456 the place is 10^3, so the range runs from 123000 up to but not including 124000.
    const BigNumber lastShownPlace = BigNumber::PowerOfTen(std::max(digits - kShownDigits, kDecimals));
    from = cash / lastShownPlace * lastShownPlace;
    below = from + lastShownPlace;
    return true;
}

} // namespace verdantia
