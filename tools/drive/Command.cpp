/*
 * Splits a script line into words at once, then hands them out through the cursor `next`. Accept
 * and the Take methods move the cursor on, and Finish checks that it has reached the end. Numbers
 * are parsed from a word's whole text. CompareDecimals works on the digits themselves, so it loses
 * nothing to the rounding of a double.
 */
#include "drive/Command.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <tuple>

namespace verdantia {
namespace {

// The carriage return is among the blanks so that lines ending in CRLF leave no stray character in
// the last word.
constexpr char kBlanks[] = " \t\r";
/// Keeps a slip of the pen from overflowing a frame count or a coordinate.
constexpr double kLargestNumber = 1e12;

/// Reads the quoted word at the front of `line` and removes it.
std::string TakeQuoted(std::string_view& line) {
    std::string text;
    // Starts at 1 to skip the opening quote, which the caller has already seen.
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (line[at] == '"') {
            line.remove_prefix(at + 1);
            return text;
        }
        // A backslash makes the next character literal, except that n becomes a line break. A
        // backslash at the very end has nothing to escape, and the closing quote is then missing.
        const bool escaped = line[at] == '\\' && at + 1 < line.size();
        if (escaped) ++at;
        text += escaped && line[at] == 'n' ? '\n' : line[at];
    }
    throw CommandError("the closing quote is missing");
}

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so without the check of `end`
    // "12px" would pass as 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// A decimal number of any length, without the zeros that do not count.
struct Decimal {
    bool negative = false;
    std::string_view whole;
    std::string_view decimals;

    // The tuple compares the length first, so 9 is below 10; at equal length, digits in text order
    // are in number order. Decimals need no length: "5" comes after "25", as 0.5 is above 0.25.
    // This holds only once ParseDecimal has stripped the zeros.
    auto Magnitude() const { return std::tuple(whole.size(), whole, decimals); }
};

std::optional<Decimal> ParseDecimal(std::string_view text) {
    const bool minus = text.starts_with('-');
    text.remove_prefix(minus);
    std::string_view whole = text.substr(0, text.find('.'));
    // Without a point, whole.size() + 1 would lie beyond the text and substr would throw; the
    // minimum gives an empty part instead.
    std::string_view decimals = text.substr(std::min(whole.size() + 1, text.size()));
    const auto isDigits = [](std::string_view part) { return part.find_first_not_of("0123456789") == part.npos; };
    // "5." is accepted, ".5" is not. In "1.2.3" the decimals are "2.3", which fails the digit
    // test.
    if (whole.empty() || !isDigits(whole) || !isDigits(decimals)) return std::nullopt;

    while (whole.starts_with('0')) whole.remove_prefix(1);
    while (decimals.ends_with('0')) decimals.remove_suffix(1);
    // Zero is never negative, so "-0.0" equals "0".
    return Decimal{minus && !(whole.empty() && decimals.empty()), whole, decimals};
}

} // namespace

Command::Command(std::string_view line) {
    while (true) {
        // On a line with only blanks left the search gives npos, which the minimum turns into the
        // whole length.
        line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
        if (line.empty() || line.front() == '#') return;
        if (line.front() == '"') {
            words.push_back({TakeQuoted(line), true});
            continue;
        }
        words.push_back({std::string(line.substr(0, line.find_first_of(" \t\r#"))), false});
        // An unquoted word is copied unchanged, so its length is also what it took up in the line.
        // It has at least one character, so the loop always moves on.
        line.remove_prefix(words.back().text.size());
    }
}

bool Command::Accept(std::string_view keyword) {
    if (!NextIs(keyword)) return false;
    ++next;
    return true;
}

std::string Command::TakeText(std::string_view what) {
    if (AtEnd()) throw CommandError(fmt::format("{} is missing", what));
    return words[next++].text;
}

double Command::TakeNumber(std::string_view what) {
    const std::string text = TakeText(what);
    const auto number = ParseNumber(text);
    if (!number) throw CommandError(fmt::format("{} must be a number, not \"{}\"", what, text));
    if (std::abs(*number) > kLargestNumber) throw CommandError(fmt::format("{} is too large", what));
    return *number;
}

int Command::TakeInteger(std::string_view what) {
    const std::string text = TakeText(what);
    const auto number = ParseInteger(text);
    if (!number) throw CommandError(fmt::format("{} must be a whole number, not \"{}\"", what, text));
    return *number;
}

double Command::TakeSeconds() {
    const double seconds = TakeNumber("SECONDS");
    if (seconds < 0) throw CommandError("SECONDS must not be negative");
    return seconds;
}

void Command::Finish() const {
    if (!AtEnd()) throw CommandError(fmt::format("unexpected \"{}\"", words[next].text));
}

std::optional<double> ParseNumber(std::string_view text) {
    const auto number = Parse<double>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> ParseInteger(std::string_view text) {
    // A value outside the range of int gives nothing, as text that is no number does.
    return Parse<int>(text);
}

std::optional<int> CompareDecimals(std::string_view left, std::string_view right) {
    const auto a = ParseDecimal(left);
    const auto b = ParseDecimal(right);
    if (!a || !b) return std::nullopt;
    const int sign = a->negative ? -1 : 1;
    if (a->negative != b->negative) return sign;
    // For -2 and -1 the magnitudes give 1, and the sign turns that into -1.
    return sign * ((a->Magnitude() > b->Magnitude()) - (a->Magnitude() < b->Magnitude()));
}

} // namespace verdantia
