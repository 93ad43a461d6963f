/*
 * Turns the words of a condition into a closure that can be called again and again.
 * TakeExpectation consumes the words at once, so a bound that is not a number is rejected before
 * anything is checked, while the state of the game is looked up afresh on each call. The closures
 * copy their words but refer to the game, which must outlive them.
 */
#include "drive/Expectations.h"

#include "drive/Command.h"
#include "drive/DrivenGame.h"
#include "drive/ShownItems.h"

#include <fmt/core.h>

namespace verdantia {
namespace {

using Failure = std::optional<std::string>;

struct Comparison {
    std::string_view symbol;
    bool below;
    bool equal;
    bool above;
};

// Each row says which outcomes pass: "<=" accepts below and equal, so 3 and 5 hold against 5, but
// 6 does not.
constexpr Comparison kComparisons[] = {
    {"<", true, false, false}, {"<=", true, true, false}, {">", false, false, true}, {">=", false, true, true}};

Expectation Shown(Command& command, bool wanted) {
    const bool isPicture = command.Accept("picture");
    // The capture takes the text from the command while the closure is being built, so the closure
    // never touches the command later.
    return [=, text = command.TakeText(isPicture ? "NAME" : "TEXT")]() -> Failure {
        if ((isPicture ? IsPictureShown(text) : IsTextShown(text)) == wanted) return {};
        return fmt::format("{} {} \"{}\"", wanted ? "no" : "a", isPicture ? "sprite shows" : "shown label contains",
                           text);
    };
}

Expectation ScreenIsOpen(int id) {
    return [id]() -> Failure {
        const int open = static_cast<int>(OpenOverlay());
        if (open == id) return {};
        return fmt::format("the open screen is {}, not {}", open, id);
    };
}

Expectation NothingMissing(DrivenGame& game) {
    return [&game]() -> Failure {
        if (game.MissingAssets().empty()) return {};
        std::string failure = "asked for in vain:";
        for (const std::string& name : game.MissingAssets()) failure += " " + name;
        return failure;
    };
}

/// 5 is 5.000000, but a string of flags such as 0010 is not 10.
bool IsSameValue(const std::string& saved, const std::string& wanted) {
    // A point on either side is enough to compare as numbers, so "5.000000" matches "5". Without
    // one, only identical text matches.
    const bool hasDecimals = (saved + wanted).find('.') != std::string::npos;
    return saved == wanted || (hasDecimals && CompareDecimals(saved, wanted) == 0);
}

Expectation SavedValueIs(DrivenGame& game, const std::string& key, const std::string& wanted) {
    return [=, &game]() -> Failure {
        const std::string saved = game.SavedText(key);
        if (IsSameValue(saved, wanted)) return {};
        return fmt::format("{} is \"{}\", not \"{}\"", key, saved, wanted);
    };
}

Expectation SavedValueCompares(DrivenGame& game, const std::string& key, Comparison comparison,
                               const std::string& bound) {
    // The comparison with "0" is there only to see whether the bound has an order at all. Without
    // it a mistyped bound would give a condition that never holds.
    if (!CompareDecimals(bound, "0")) throw CommandError(fmt::format("VALUE must be a number, not \"{}\"", bound));
    return [=, &game]() -> Failure {
        const std::string saved = game.SavedText(key);
        const auto order = CompareDecimals(saved, bound);
        // A saved text that has no order against the bound fails whatever the symbol. Otherwise
        // the sign picks the flag: 7 against 5 is above, so ">" and ">=" hold.
        if (order && (*order < 0 ? comparison.below : *order > 0 ? comparison.above : comparison.equal)) return {};
        return fmt::format("{} is \"{}\", not {} {}", key, saved, comparison.symbol, bound);
    };
}

} // namespace

Expectation TakeExpectation(Command& command, DrivenGame& game, std::size_t wordsAfter) {
    if (command.Accept("screen")) return ScreenIsOpen(command.TakeInteger("ID"));
    if (command.Accept("complete")) return NothingMissing(game);
    if (command.Accept("no")) return Shown(command, false);
    // A quoted word is a label's text only if nothing but the caller's own words follow it. With
    // `wordsAfter` 0, "Coins" alone is a text, while "Coins" 5 leaves two words and is read as a
    // key and its value.
    if (command.NextIs("picture") || (command.NextIsQuoted() && command.WordsLeft() <= wordsAfter + 1))
        return Shown(command, true);

    const std::string key = command.TakeText("KEY");
    for (const Comparison& comparison : kComparisons)
        if (command.Accept(comparison.symbol))
            return SavedValueCompares(game, key, comparison, command.TakeText("VALUE"));
    return SavedValueIs(game, key, command.TakeText("VALUE"));
}

} // namespace verdantia
