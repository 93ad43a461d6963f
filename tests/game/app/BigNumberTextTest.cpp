/*
 * Checks how large numbers become short text. Cash is held in hundredths, so its texts are worth a
 * hundredth of the digits given, while counts are taken whole. The digits are cut, never rounded.
 */
#include "game/app/BigNumberText.h"

#include "game/rules/BigNumber.h"

#include <gtest/gtest.h>

namespace verdantia {
namespace {

TEST(BigNumberText, ShowsThreeDigitsCutAndAPostfix) {
    struct Case {
        const char *hundredths, *withDecimals, *without;
    };
    // 123999 is 1239.99 and shows as 1.23K. After T come pairs of letters, a step of 1000 each: aa
    // is 10^15, so az, 25 steps on, is 10^90, and ba follows at 10^93. The last postfix here is ds
    // at 10^303; from 10^306 the digits stand alone.
    const Case cases[] = {
        {"0", "0", "0"},
        {"5", "0.05", "0"},
        {"50", "0.5", "0"},
        {"567", "5.67", "5"},
        {"1000", "10", "10"},
        {"1239", "12.3", "12"},
        {"10099", "100", "100"},
        {"123999", "1.23K", "1.23K"},
        {"1000000", "10K", "10K"},
        {"1e7", "100K", "100K"},
        {"99999999999", "999M", "999M"},
        {"1.2e14", "1.2T", "1.2T"},
        {"1e17", "1aa", "1aa"},
        {"1e92", "1az", "1az"},
        {"1e95", "1ba", "1ba"},
        {"9.99e307", "999ds", "999ds"},
        {"1e308", "1", "1"},
        {"4.5e2000", "4.5", "4.5"},
    };
    for (const auto& [hundredths, withDecimals, without] : cases) {
        const BigNumber number(hundredths);
        EXPECT_EQ(BigNumberText::FormatBigNumberTextShortWithPostfix(number, false, false), withDecimals);
        EXPECT_EQ(CashText(number), without);
    }
    EXPECT_EQ(CountText(BigNumber("0")), "0");
    EXPECT_EQ(CountText(BigNumber("7")), "7");
    EXPECT_EQ(CountText(BigNumber("1234")), "1.23K");
    EXPECT_EQ(BigNumberText::GetPostfixAsText(-1), "");
}

TEST(BigNumberText, LongerForms) {
    EXPECT_EQ(BigNumberText::FormatBigNumberTextSimple(BigNumber("123456789"), false), "1,234,567.89");

    // The count returned is that of three-digit groups before the decimal point: 1,234,567.89 has
    // 3, though its text is only 1.234.
    const std::tuple<const char*, bool, const char*, int> cases[] = {
        {"5", false, "0.05", 1},        {"99999999", true, "999,999", 2}, {"123456789", false, "1.234", 3},
        {"120000000", false, "1.2", 3}, {"10056789000", true, "100", 3},
    };
    for (const auto& [hundredths, noDecimals, text, expectedGroups] : cases) {
        int groups = 0;
        EXPECT_EQ(BigNumberText::FormatBigNumberTextWithPostfix(BigNumber(hundredths), groups, noDecimals), text);
        EXPECT_EQ(groups, expectedGroups) << hundredths;
    }
}

} // namespace
} // namespace verdantia
