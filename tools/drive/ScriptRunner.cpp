/*
 * Reads statements from a stream and gives one answer for each at the top level. The reader
 * gathers a `repeat` and its body into a tree, and Execute handles the control words and passes
 * all else to the executor. Failures travel as CommandError: each nested level puts its place in
 * front, and Run catches the result, answers and goes on with the next statement.
 */
#include "drive/ScriptRunner.h"

#include "drive/Command.h"
#include "engine/base/Log.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace verdantia {
namespace {

// Depth grows with each include but not with a repeat, so a file that includes itself comes to a
// stop. The top level is depth 0: sixteen nested includes pass and the seventeenth fails.
constexpr int kMaxIncludeDepth = 16;

// Gives an empty word for a blank line or one that holds only a comment, which is how Next knows
// to skip it.
std::string FirstWord(const std::string& line) {
    std::string word;
    std::istringstream(line.substr(0, line.find('#'))) >> word;
    return word;
}

std::string Place(const std::string& path, int lineNumber) {
    return fmt::format("{}:{}", std::filesystem::path(path).filename().string(), lineNumber);
}

} // namespace

/// Hands out statements as soon as they are complete, so that a program can talk to the driver through pipes.
class ScriptRunner::Reader {
public:
    explicit Reader(std::istream& input) : input(input) {}

    // Blank lines and the lines of bodies are counted too, so line numbers match the file. An
    // `end` outside a block is handed out like any statement, for Execute to reject.
    std::optional<Statement> Next() {
        for (std::string line; std::getline(input, line);) {
            Statement statement{.text = line, .lineNumber = ++lineNumber};
            const std::string word = FirstWord(line);
            if (word == "repeat") ReadBody(statement);
            if (!word.empty()) return statement;
        }
        return std::nullopt;
    }

private:
    void ReadBody(Statement& block) {
        // Next calls this function again for an inner `repeat`, which uses up its own `end`. The
        // first `end` seen here therefore closes this block.
        while (auto statement = Next()) {
            if (FirstWord(statement->text) == "end") return;
            block.body.push_back(std::move(*statement));
        }
        // The input ran out. The block is only marked, so that the error is raised in Repeat and
        // answered like other failures.
        block.closed = false;
    }

    std::istream& input;
    int lineNumber = 0;
};

bool ScriptRunner::Run(std::istream& input, const std::string& path) {
    bool allSucceeded = true;
    Reader reader(input);
    while (const auto statement = reader.Next()) {
        try {
            Execute(*statement, path, 0);
            // The flush matters: a program at the other end of a pipe may wait for this answer
            // before it sends its next command.
            answers << "ok" << std::endl;
        } catch (const CommandError& error) {
            allSucceeded = false;
            logLine("{}: failed: {}", Place(path, statement->lineNumber), statement->text);
            answers << "error: " << error.what() << std::endl;
        }
    }
    return allSucceeded;
}

void ScriptRunner::Execute(const Statement& statement, const std::string& path, int depth) {
    Command command(statement.text);
    if (command.Accept("include")) return Include(command, path, depth);
    if (command.Accept("repeat")) return Repeat(command, statement, path, depth);
    if (command.Accept("end")) throw CommandError("end without repeat");
    executor(command);
}

void ScriptRunner::ExecuteNested(const Statement& statement, const std::string& path, int depth) {
    try {
        Execute(statement, path, depth);
    } catch (const CommandError& error) {
        throw CommandError(fmt::format("{}: {}", Place(path, statement.lineNumber), error.what()));
    }
}

void ScriptRunner::Include(Command& command, const std::string& from, int depth) {
    // An absolute FILE replaces the folder of the including script instead of being joined to it.
    const auto path = std::filesystem::path(from).parent_path() / command.TakeText("FILE");
    command.Finish();
    if (depth >= kMaxIncludeDepth) throw CommandError("includes are nested too deeply");

    std::error_code ignored;
    std::ifstream file(path);
    // On some platforms a directory opens without an error and would pass for an empty script.
    if (!file || std::filesystem::is_directory(path, ignored)) throw CommandError("cannot read " + path.string());
    Reader reader(file);
    while (const auto statement = reader.Next()) ExecuteNested(*statement, path, depth + 1);
}

void ScriptRunner::Repeat(Command& command, const Statement& block, const std::string& path, int depth) {
    const int count = command.TakeInteger("N");
    command.Finish();
    if (count < 0) throw CommandError("N must not be negative");
    // Checked before the first round, so an unclosed block carries out nothing, even when N is 0.
    if (!block.closed) throw CommandError("repeat without end");
    for (int round = 0; round < count; ++round)
        for (const Statement& statement : block.body) ExecuteNested(statement, path, depth);
}

} // namespace verdantia
