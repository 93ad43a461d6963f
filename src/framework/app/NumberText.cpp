/*
 * Formats numbers by first printing them as decimal digits and then cutting that string into
 * groups of three. The grouping helpers work on text alone, so the length of a number is not
 * limited by an integer type.
 */
#include "framework/app/NumberText.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace verdantia {

std::size_t LeadingGroupLength(std::string_view digits) {
    // Seven digits give 6 % 3 + 1 = 1, six give 5 % 3 + 1 = 3.
    return digits.empty() ? 0 : (digits.size() - 1) % 3 + 1;
}

int CountDigitGroups(std::string_view digits) {
    return static_cast<int>((digits.size() + 2) / 3);
}

std::string GroupDigits(std::string_view digits, std::string_view separator) {
    std::string text(digits.substr(0, LeadingGroupLength(digits)));
    for (std::size_t at = text.size(); at < digits.size(); at += 3) text.append(separator).append(digits.substr(at, 3));
    return text;
}

std::string TrimDecimals(std::string text) {
    if (text.find('.') == std::string::npos) return text;
    // "2.000" becomes "2", but "2.0000" keeps one zero. The point stops the loop before whole
    // digits are touched.
    for (int removed = 0; removed < 3 && text.back() == '0'; ++removed) text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string AbbreviateDigits(std::string_view digits, std::size_t decimals) {
    const std::size_t leading = LeadingGroupLength(digits);
    return TrimDecimals(fmt::format("{}.{}", digits.substr(0, leading), digits.substr(leading, decimals)));
}

std::string NumberText::FormatScoreText(std::uint64_t value, std::string_view separator) {
    return GroupDigits(std::to_string(value), separator);
}

std::string NumberText::FormatScoreText2(std::uint64_t value) {
    return FormatScoreText(value, ",");
}

std::string NumberText::FormatMoneyText(double amount, int decimals) {
    // NaN and infinity also become 0, as they would print without digits to group.
    if (!std::isfinite(amount) || amount <= 0) amount = 0;
    // Both halves come from one printing, or 1.999 would show as 1.00.
    const std::string text = fmt::format("{:.{}f}", amount, std::clamp(decimals, 1, 3));
    // At least one decimal is printed, so a point is always found.
    const std::size_t point = text.find('.');
    return GroupDigits(text.substr(0, point), ",") + text.substr(point);
}

std::string NumberText::FormatNumberTextWithPostfix(std::uint64_t value, int decimals) {
    static constexpr const char* kPostfixByGroups[] = {"", "", "K", "M", "B", "T", "", ""};
    const std::string digits = std::to_string(value);
    if (digits.size() <= 3) return digits;
    // A negative count would become a huge std::size_t. The largest value has 20 digits, thus
    // seven groups, which is still inside the table.
    return AbbreviateDigits(digits, std::max(decimals, 0)) + kPostfixByGroups[CountDigitGroups(digits)];
}

} // namespace verdantia
