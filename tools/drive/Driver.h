/// Carries out scripts on a driven game. docs/driver.md describes the commands.
#pragma once

#include <iosfwd>
#include <string>

namespace verdantia {

class DrivenGame;

/// Writes each command's lines and then "ok" or "error: WHY" to `answers`, and returns whether all succeeded.
/// `path` is where the script lies, for its includes. A game that is not running is launched by the first command that
/// needs it.
bool RunScript(DrivenGame& game, std::istream& script, const std::string& path, std::ostream& answers);

} // namespace verdantia
