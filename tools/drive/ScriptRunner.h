/// Reads a script line by line and answers each command with "ok" or "error: WHY".
///
/// It handles `include` and `repeat` itself. Each counts as one command, which ends at the first failure within it.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace verdantia {

class Command;

class ScriptRunner {
public:
    /// Carries out one command, or throws `CommandError`.
    using Executor = std::function<void(Command&)>;

    ScriptRunner(Executor executor, std::ostream& answers) : executor(std::move(executor)), answers(answers) {}

    /// Runs to the end of the input and returns whether every command succeeded. Includes are relative to `path`.
    bool Run(std::istream& input, const std::string& path);

private:
    struct Statement {
        std::string text;
        int lineNumber = 0;
        std::vector<Statement> body; ///< Of a `repeat`.
        bool closed = true;          ///< False for a `repeat` whose `end` never came.
    };
    class Reader;

    void Execute(const Statement& statement, const std::string& path, int depth);
    void ExecuteNested(const Statement& statement, const std::string& path, int depth);
    void Include(Command& command, const std::string& from, int depth);
    void Repeat(Command& command, const Statement& block, const std::string& path, int depth);

    Executor executor;
    std::ostream& answers;
};

} // namespace verdantia
