// The dictionary's key order, and the text forms of points and rectangles.

#include "framework/extras/MyDictionary.h"

#include <strings.h>

#include <algorithm>
#include <charconv>

namespace verdantia {
namespace {

// The set is plain ASCII, so the search does not depend on the locale.
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::size_t kNowhere = std::string_view::npos;

std::string digitsOf(std::string text) {
    std::erase_if(text, [](char character) { return kDigits.find(character) == kNowhere; });
    return text;
}

const char* afterLastDigit(const char* text) {
    return text + std::string_view(text).find_last_of(kDigits) + 1;
}

} // namespace

int ndigits(const char* text) {
    return static_cast<int>(digitsOf(text).size());
}

// Compares the digits gathered from the whole text, as characters and not as numbers: "level10"
// gives "10" and comes before "level9", because '1' is less than '9'. When one run of digits
// begins the other, the shorter comes first, so "2" stands before "20". With equal digits only the
// text after the last digit decides, so "a1" and "b1" compare as equal.
int alphaNumericallyLessThan(const char* a, const char* b) {
    const std::string digitsA = digitsOf(a);
    const std::string digitsB = digitsOf(b);
    if (digitsA.empty() && digitsB.empty()) return strcasecmp(a, b);
    // Just one side has digits here, and that side comes first.
    if (digitsA.empty() || digitsB.empty()) return digitsB.empty() ? -1 : 1;

    const auto [restA, restB] = std::ranges::mismatch(digitsA, digitsB);
    if (restA != digitsA.end() && restB != digitsB.end()) return *restA - *restB;
    if (digitsA.size() != digitsB.size()) return digitsA.size() > digitsB.size() ? 1 : -1;
    return strcasecmp(afterLastDigit(a), afterLastDigit(b));
}

std::string MyDictionary::cleanStringWhiteSpace(std::string text) {
    std::erase_if(text, [](char character) { return kWhiteSpace.find(character) != kNowhere; });
    return text;
}

// Adds to what `parts` already holds, and always at least one part: "a,,b" gives "a", "" and "b".
// An empty separator leaves the text whole; without that test it would match at 0 for ever.
void MyDictionary::split(std::string_view text, std::string_view separator, Strings& parts) {
    for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != kNowhere;) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.emplace_back(text);
}

bool MyDictionary::splitWithForm(std::string_view text, Strings& parts) {
    const std::size_t open = text.find('{');
    const std::size_t close = text.find('}');
    // A missing opening brace is `npos`, the largest value, so the second test covers it too.
    if (close == kNowhere || close < open) return false;
    const std::string_view inner = text.substr(open + 1, close - open - 1);
    if (inner.empty() || inner.find('{') != kNowhere) return false;

    const std::size_t first = parts.size();
    split(inner, ",", parts);
    return parts.size() == first + 2 && !parts[first].empty() && !parts[first + 1].empty();
}

// The point is left alone on failure. Parts that are not numbers still count: "{a,2}" gives (0,
// 2).
bool MyDictionary::vec2FromString(const std::string& text, Vec2& point) {
    Strings parts;
    if (!splitWithForm(cleanStringWhiteSpace(text), parts)) return false;
    point = {toFloat(parts[0]), toFloat(parts[1])};
    return true;
}

bool MyDictionary::rectFromString(const std::string& text, Rect& rect) {
    const std::size_t open = text.find('{');
    std::size_t close = text.find('}');
    // Steps on to the third closing brace, the outer one. "{{1,2},{3,4}}" is thus reduced to
    // "{1,2},{3,4}", which is then cut at the first comma after its first closing brace.
    for (int more = 0; more < 2 && close != kNowhere; ++more) close = text.find('}', close + 1);
    if (close == kNowhere || close < open) return false;

    const std::string inner = text.substr(open + 1, close - open - 1);
    const std::size_t comma = inner.find(',', inner.find('}'));
    Vec2 origin;
    Vec2 size;
    if (comma == kNowhere || !vec2FromString(inner.substr(0, comma), origin) ||
        !vec2FromString(inner.substr(comma + 1), size))
        return false;
    rect = {origin.x, origin.y, size.x, size.y};
    return true;
}

/// As lenient as `atof`, but the same in every locale.
float MyDictionary::toFloat(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    // `from_chars` takes a minus sign but no plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    float value = 0;
    // Reads as far as the number goes, and leaves 0 when there is none.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace verdantia
