#pragma once

#include "game/rules/BigNumber.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace verdantia {

/// No saved count is larger. An int has room above it for a small step only, not for a second count, so a count is
/// added to with `AddCounts` and multiplied with `MultiplyCounts`, which stop here.
inline constexpr int kMaxSavedCount = 2'000'000'000;

/// A count with `amount` added, stopping at `kMaxSavedCount`.
constexpr int AddCounts(int count, int amount) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{count} + amount, INT_MIN, kMaxSavedCount));
}

/// A count times a factor, such as points or seconds each, stopping at `kMaxSavedCount`.
constexpr int MultiplyCounts(int count, int factor) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{count} * factor, INT_MIN, kMaxSavedCount));
}

/// No saved time is later: it is in the year 5138.
inline constexpr double kMaxSavedTime = 1e11;

template <typename T>
struct Range {
    T min;
    T max;
};

/// How a field that can hold any value of its type is loaded and reset.
template <typename T>
struct FieldRule {
    /// Its value when the key is absent or unreadable, and in a new game.
    T absent{};
    /// A new game leaves it as it is.
    bool kept = false;
};

/// The same for a number; a loaded value outside the range becomes the nearest one inside.
template <typename T>
struct NumberRule {
    T absent{};
    Range<T> range{T{}, static_cast<T>(std::is_floating_point_v<T> ? kMaxSavedTime : kMaxSavedCount)};
    bool kept = false;
};

/// Walks saved fields. A class lists its fields once, in a `VisitFields(FieldVisitor&)`, and saving, loading and
/// starting a new game all walk that list (FieldStorage.h).
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void operator()(const std::string& key, bool& field, FieldRule<bool> rule = {}) = 0;
    virtual void operator()(const std::string& key, int& field, NumberRule<int> rule = {}) = 0;
    virtual void operator()(const std::string& key, float& field, NumberRule<float> rule = {}) = 0;
    virtual void operator()(const std::string& key, double& field, NumberRule<double> rule = {}) = 0;
    virtual void operator()(const std::string& key, std::string& field, const FieldRule<std::string>& rule = {}) = 0;
    /// Saved as decimal text; 0 when absent and in a new game.
    virtual void operator()(const std::string& key, BigNumber& field) = 0;

    /// An enum, saved as its number. The rule must give the range.
    template <typename Enum>
    requires std::is_enum_v<Enum>
    void operator()(const std::string& key, Enum& field, std::type_identity_t<NumberRule<Enum>> rule) {
        int number = static_cast<int>(field);
        const Range<int> range{static_cast<int>(rule.range.min), static_cast<int>(rule.range.max)};
        (*this)(key, number, {.absent = static_cast<int>(rule.absent), .range = range, .kept = rule.kept});
        field = static_cast<Enum>(number);
    }

    /// An hours-long timer from 0 to `maxSeconds`: saved as a float, but a double in memory, where a float would be too
    /// coarse to take a frame's time.
    virtual void Timer(const std::string& key, double& seconds, float maxSeconds) = 0;

    /// A value saved as a text of its own format. `text` is its present form; `decode` replaces the value and returns
    /// false when it had to skip something.
    virtual void Encoded(const std::string& key, const std::string& text, const std::string& absent,
                         const std::function<bool(const std::string&)>& decode) = 0;
};

} // namespace verdantia
