/// The conditions that a script can check with `expect` or wait for with `until`.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace verdantia {

class Command;
class DrivenGame;

/// Answers nothing when it holds, and otherwise what was found instead.
using Expectation = std::function<std::optional<std::string>()>;

/// Reads a condition that is followed by `wordsAfter` more words.
Expectation TakeExpectation(Command& command, DrivenGame& game, std::size_t wordsAfter);

} // namespace verdantia
