/// Display texts for unbounded amounts. A number's last two digits are hundredths: 123456 stands for 1,234.56.
#pragma once

#include <string>

namespace verdantia {

class BigNumber;

class BigNumberText {
public:
    /// At most three digits, cut and never rounded, and a size postfix: "1.23K", "789aa". Whole counts are shown with
    /// `times100`; `noDecimals` only concerns amounts below 1,000.
    static std::string FormatBigNumberTextShortWithPostfix(const BigNumber& number, bool times100, bool noDecimals);
    /// All digits: "1,234,567.89".
    static std::string FormatBigNumberTextSimple(const BigNumber& number, bool noDecimals);
    /// All digits below a million, else up to three decimals: "1.234". The caller adds the postfix for `groups`.
    static std::string FormatBigNumberTextWithPostfix(const BigNumber& number, int& groups, bool noDecimals);
    /// The postfix of a number with that many groups of three digits: "K", "M", "B", "T", "aa" to "ds", then none.
    static std::string GetPostfixAsText(int groups);
};

/// The usual short text of an amount of cash.
std::string CashText(const BigNumber& cash);
/// The usual short text of a whole count, such as wildlife tokens.
std::string CountText(const BigNumber& count);

} // namespace verdantia
