/// Display texts for whole numbers and amounts of money, in fixed English forms.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace verdantia {

class NumberText {
public:
    /// 1234567 gives "1.234.567".
    static std::string FormatScoreText(std::uint64_t value, std::string_view separator = ".");
    /// 1234567 gives "1,234,567".
    static std::string FormatScoreText2(std::uint64_t value);
    /// 1234.5 with two decimals gives "1,234.50". Decimals are held within 1 to 3; a negative amount shows as 0.
    static std::string FormatMoneyText(double amount, int decimals);
    /// 1500000 with two decimals gives "1.5M". Digits are cut, never rounded.
    static std::string FormatNumberTextWithPostfix(std::uint64_t value, int decimals);
};

// Building blocks for texts made from a string of decimal digits of any length.

/// The digits in groups of three from the right.
std::string GroupDigits(std::string_view digits, std::string_view separator);
int CountDigitGroups(std::string_view digits);
/// How many digits the leftmost group has: 1 to 3.
std::size_t LeadingGroupLength(std::string_view digits);
/// The leftmost group, a point and the next `decimals` digits, less up to three trailing zeros and a trailing point.
std::string AbbreviateDigits(std::string_view digits, std::size_t decimals);
/// Removes up to three trailing zeros, then a trailing point, from a text that has a point.
std::string TrimDecimals(std::string text);

} // namespace verdantia
