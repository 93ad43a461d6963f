/// One line of a script, read word by word. Every `Take` throws `CommandError` when the next word does not fit.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace verdantia {

/// Why a command of a script failed.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Command {
public:
    /// Splits at blanks. Double quotes make one word, with \" \\ and \n as escapes; an unquoted # ends the line.
    explicit Command(std::string_view line);

    bool AtEnd() const { return next == words.size(); }
    std::size_t WordsLeft() const { return words.size() - next; }
    bool NextIsQuoted() const { return !AtEnd() && words[next].quoted; }

    /// Whether the next word is this keyword, unquoted.
    bool NextIs(std::string_view keyword) const { return !AtEnd() && !NextIsQuoted() && words[next].text == keyword; }

    /// Takes the next word only if it is this keyword.
    bool Accept(std::string_view keyword);
    /// `what` names the argument in the error message.
    std::string TakeText(std::string_view what);
    double TakeNumber(std::string_view what);
    int TakeInteger(std::string_view what);
    /// A duration that is not negative.
    double TakeSeconds();
    /// Throws when words are left over. Commands call it before they act.
    void Finish() const;

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    std::vector<Word> words;
    std::size_t next = 0;
};

// The whole text as a number, or nothing.
std::optional<double> ParseNumber(std::string_view text);
std::optional<int> ParseInteger(std::string_view text);

/// Compares two decimal numbers of any length exactly: below, at or above 0. Nothing when either is not a number.
std::optional<int> CompareDecimals(std::string_view left, std::string_view right);

} // namespace verdantia
