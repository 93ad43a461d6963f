/*
 * Turns the decimal digits of a big number into display text without doing arithmetic on it, so
 * its size does not matter. Split first separates the whole part from the hundredths; the format
 * methods then group or cut these strings, and the number of three-digit groups picks the postfix.
 */
#include "game/app/BigNumberText.h"

#include "framework/app/NumberText.h"
#include "game/rules/BigNumber.h"

#include <algorithm>

namespace verdantia {
namespace {

/// A stored amount's decimal digits, split at the implied point.
struct Amount {
    std::string whole;
    std::string hundredths;
};

// With `times100` the digits are already the whole part. Otherwise short numbers are padded to
// three digits so that a whole part remains: "5" becomes "005", which gives "0" and "05".
Amount Split(const BigNumber& number, bool times100) {
    std::string digits = number.ToString();
    if (times100) return {std::move(digits), "00"};
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    std::string hundredths = digits.substr(digits.size() - 2);
    digits.resize(digits.size() - 2);
    return {std::move(digits), std::move(hundredths)};
}

} // namespace

std::string BigNumberText::FormatBigNumberTextShortWithPostfix(const BigNumber& number, bool times100,
                                                               bool noDecimals) {
    const auto [whole, hundredths] = Split(number, times100);
    // Leaves three digits in total: "1234" has a leading group of one, so two decimals follow and
    // the text is "1.23K".
    const std::size_t decimals = 3 - LeadingGroupLength(whole);
    if (whole.size() > 3) return AbbreviateDigits(whole, decimals) + GetPostfixAsText(CountDigitGroups(whole));
    // An amount of 12.34 is cut to "12.3"; three whole digits leave no decimals, and TrimDecimals
    // receives a bare point, as in "123.".
    return noDecimals ? whole : TrimDecimals(whole + "." + hundredths.substr(0, decimals));
}

std::string BigNumberText::FormatBigNumberTextSimple(const BigNumber& number, bool noDecimals) {
    const auto [whole, hundredths] = Split(number, false);
    return GroupDigits(whole, ",") + (noDecimals ? "" : "." + hundredths);
}

std::string BigNumberText::FormatBigNumberTextWithPostfix(const BigNumber& number, int& groups, bool noDecimals) {
    const std::string whole = Split(number, false).whole;
    groups = CountDigitGroups(whole);
    // Up to two groups the text has all its digits, so adding the postfix for `groups` would
    // misstate the amount.
    return groups <= 2 ? FormatBigNumberTextSimple(number, noDecimals) : AbbreviateDigits(whole, noDecimals ? 0 : 3);
}

std::string BigNumberText::GetPostfixAsText(int groups) {
    static constexpr const char* kNamed[] = {"zero", "hundred", "K", "M", "B", "T"};
    constexpr int kFirstLettered = std::size(kNamed);
    constexpr int kLastLettered = 102;

    if (groups < 0 || groups > kLastLettered) return {};
    if (groups < kFirstLettered) return kNamed[groups];
    // Counts in base 26 from "aa": 6 groups give index 0, 32 give 26 and "ba", and 102 give 96,
    // which is 3 * 26 + 18 and so "ds".
    const int index = groups - kFirstLettered;
    return {static_cast<char>('a' + index / 26), static_cast<char>('a' + index % 26)};
}

std::string CashText(const BigNumber& cash) {
    return BigNumberText::FormatBigNumberTextShortWithPostfix(cash, false, true);
}

// The digits 1234 read "1.23K" as a count, but "12" as cash.
std::string CountText(const BigNumber& count) {
    return BigNumberText::FormatBigNumberTextShortWithPostfix(count, true, true);
}

} // namespace verdantia
