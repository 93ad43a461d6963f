/*
 * Pins down the exact text that number, time and name helpers produce, mostly through tables of
 * inputs with the expected string for each. The number cases cover grouping, rounding and
 * shortening, and the time cases contrast formatters that treat the same duration differently. The
 * last test follows one path from raw bytes through line reading to a split name and value, and
 * then checks numbered names in both directions.
 */
#include "framework/app/NumberText.h"
#include "framework/app/TimeText.h"
#include "framework/app/VariableText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace verdantia {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(NumberText, GroupsDigits) {
    EXPECT_EQ(NumberText::FormatScoreText(0), "0");
    EXPECT_EQ(NumberText::FormatScoreText(999), "999");
    EXPECT_EQ(NumberText::FormatScoreText(1000), "1.000");
    EXPECT_EQ(NumberText::FormatScoreText2(123456), "123,456");
    EXPECT_EQ(NumberText::FormatScoreText(UINT64_MAX, " - "), "18 - 446 - 744 - 073 - 709 - 551 - 615");
}

TEST(NumberText, RoundsMoneyAsAWhole) {
    // Rounding comes before grouping, so 999.999 carries into "1,000.00". The decimals stay
    // between one and three: 0 still gives "1.3" and 7 gives "1.250". Negative amounts and NaN
    // become zero.
    const std::tuple<double, int, const char*> cases[] = {
        {1234.5, 2, "1,234.50"}, {999.999, 2, "1,000.00"}, {1.26, 0, "1.3"},
        {1.25, 7, "1.250"},      {-5.75, 2, "0.00"},       {NAN, 1, "0.0"},
    };
    for (const auto& [amount, decimals, text] : cases) EXPECT_EQ(NumberText::FormatMoneyText(amount, decimals), text);
}

TEST(NumberText, CutsDigitsBeforeThePostfix) {
    // Digits are cut and not rounded: 999999 gives "999.9K", not "1000.0K". In these rows up to
    // three trailing zeros then go, so 1.50 becomes "1.5M" and 1.0000 becomes "1.0M". The largest
    // value ends without a postfix.
    const std::tuple<std::uint64_t, int, const char*> cases[] = {
        {999, 2, "999"},
        {1000, 2, "1K"},
        {100000, 0, "100K"},
        {999999, 1, "999.9K"},
        {1500000, 2, "1.5M"},
        {1000000, 4, "1.0M"},
        {2500000000000, 30, "2.500000000T"},
        {UINT64_MAX, 1, "18.4"},
    };
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(NumberText::FormatNumberTextWithPostfix(value, decimals), text);
}

TEST(TimeText, WordsAndClocks) {
    struct Case {
        int milliseconds;
        const char *words, *clock, *paddedWithHours;
    };
    // A unit changes only once its limit is passed: 60000 ms is still "60 seconds", 60001 ms is
    // "1m". In words, a zero between two units stays ("1h 0m 5s") while trailing zeros go ("10h
    // 1m").
    const Case cases[] = {
        {-5000, "0 seconds", "00:00", "00:00:00"},    {9999, "9 seconds", "00:09", "00:00:09"},
        {60000, "60 seconds", "00:60", "00:00:60"},   {60001, "1m", "1:00", "00:01:00"},
        {65000, "1m 5s", "1:05", "00:01:05"},         {3600000, "60m", "60:00", "00:60:00"},
        {3600001, "1h", "01:00:00", "01:00:00"},      {3605000, "1h 0m 5s", "01:00:05", "01:00:05"},
        {36060000, "10h 1m", "10:01:00", "10:01:00"},
    };
    for (const auto& [ms, words, clock, padded] : cases) {
        EXPECT_EQ(TimeText::FormatTimeText(ms), words);
        EXPECT_EQ(TimeText::FormatTimeText(ms, {.clock = true}), clock);
        EXPECT_EQ(TimeText::FormatTimeText(ms, {.clock = true, .minutesPadded = true, .hoursShown = true}), padded);
    }
    EXPECT_EQ(TimeText::FormatTimeText(65000, {.clock = true, .minutesPadded = true}), "01:05");
    EXPECT_EQ(TimeText::FormatTimeText(59000, {.shortSeconds = true}), "59s");
    // The argument is in seconds here: 90001 = 86400 + 3600 + 1.
    EXPECT_EQ(TimeText::FormatTimeText2(90001, false), "1 d, 1 h, 0 m, 1 s");
    EXPECT_EQ(TimeText::FormatTimeText2(90061, true), "1 days, 1 hours, 1 mins, 1 secs");
}

TEST(TimeText, EachFormRoundsInItsOwnWay) {
    struct Case {
        float seconds;
        const char *all, *hm, *hms, *single, *twoUnits;
    };
    // For 3601 seconds, hm rounds the minutes up to "1h 1m", while single gives "1h" because it
    // starts from 60 whole minutes; 3660 seconds are 61 minutes and round up to "2h". The columns
    // all and twoUnits cut instead.
    const Case cases[] = {
        {-90, "", "1m", "", "0s", "0s"},
        {NAN, "", "1m", "", "0s", "0s"},
        {kInfinity, "", "1m", "", "0s", "0s"},
        {0.5f, "", "1m", "", "0s", "0s"},
        {59.9f, "59s", "1m", "59s", "59s", "59s"},
        {60, "1m", "1m", "60s", "60s", "1m"},
        {60.5f, "1m", "1m", "1m", "1m", "1m"},
        {61, "1m 1s", "2m", "1m 1s", "2m", "1m 1s"},
        {3599, "59m 59s", "60m", "59m 59s", "60m", "59m 59s"},
        {3600, "1h", "1h", "60m", "60m", "1h"},
        {3601, "1h 1s", "1h 1m", "1h 0m 1s", "1h", "1h"},
        {3660, "1h 1m", "1h 1m", "1h 1m", "2h", "1h 1m"},
        {7199, "1h 59m 59s", "2h", "1h 59m 59s", "2h", "1h 59m"},
        {86400, "1d", "24h", "24h", "24h", "1d"},
        {90061, "1d 1h 1m 1s", "25h 2m", "25h 1m 1s", "26h", "1d 1h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeText::FormatTimeText3(c.seconds), c.all);
        EXPECT_EQ(TimeText::FormatTimeTextHM(c.seconds), c.hm);
        EXPECT_EQ(TimeText::FormatTimeTextHMS(c.seconds), c.hms);
        EXPECT_EQ(TimeText::FormatTimeTextSingleDigit(c.seconds), c.single);
        EXPECT_EQ(TimeText::FormatTimeTextDoubleDigit(c.seconds), c.twoUnits);
    }
}

TEST(VariableText, ReadsLinesAndIndexedNames) {
    char bytes[] = "Cash07=b=c\r\nplain";
    std::FILE* file = fmemopen(bytes, sizeof bytes - 1, "r");
    std::vector<std::string> lines;
    // The carriage return and the newline each end a line, hence the empty entry, and the last
    // line counts without a line end.
    for (std::string line; VariableText::LoadStringLine(file, line);) lines.push_back(line);
    std::fclose(file);
    ASSERT_EQ(lines, (std::vector<std::string>{"Cash07=b=c", "", "plain"}));

    std::string name;
    std::string value;
    // Lines without an equals sign leave both outputs alone, so the first line's result survives
    // the loop. The split is at the first sign, which keeps "b=c" whole.
    for (const std::string& line : lines) VariableText::ExtractVarAndVal(line, name, value);
    EXPECT_EQ(name, VariableText::MakeVarAppendIndex2Digit("Cash", 7));
    EXPECT_EQ(value, "b=c");

    EXPECT_EQ(VariableText::MakeVarAppendIndex3Digit("Cash", 42), "Cash042");
    EXPECT_EQ(VariableText::ExtractVarIndex("Cash142"), 2);
    EXPECT_EQ(VariableText::ExtractVarIndex3Digit("Cash142"), 142);
    EXPECT_EQ(VariableText::ExtractVarIndex2Digit(""), 0);
}

} // namespace
} // namespace verdantia
