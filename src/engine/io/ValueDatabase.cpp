/*
 * Wraps one SQLite connection for `SavedValues`. `readAll` comes first: it checks the file, tells
 * damage from passing trouble and hands over the rows. Saving then runs `begin`, one `write` for
 * each change, and `commit`, or `rollBack` if any of them failed. The two writing statements are
 * prepared once and used again by later transactions.
 */
#include "engine/io/ValueDatabase.h"

#include <sqlite3.h>

namespace verdantia {
namespace {

// The value column has no declared type, so SQLite stores integers, reals and texts as they are
// bound, and `columnValue` can tell them apart again.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS defaults(key TEXT PRIMARY KEY, value)";
/// Long enough to outwait a backup tool's read, short enough not to freeze the game.
constexpr int kBusyMilliseconds = 250;

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // Taking the length from SQLite keeps texts that contain a zero byte whole.
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

SavedValues::Value columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: return columnText(statement, column);
    // Null and blobs read as no value.
    default: return {};
    }
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLite does not copy the text here, so it must live until the statement has been stepped.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

} // namespace

void ValueDatabase::Close::operator()(sqlite3* connection) const {
    // SQLite refuses to close a connection that still has statements, so those must be finalized
    // first.
    sqlite3_close(connection);
}

void ValueDatabase::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

ValueDatabase::ValueDatabase(const std::string& path) {
    sqlite3* connection = nullptr;
    // The result is left for `readAll` to look up. Even a failed open usually yields a connection,
    // which carries the error and has to be closed.
    sqlite3_open(path.c_str(), &connection);
    connection_.reset(connection);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
}

ValueDatabase::Reading ValueDatabase::readAll(const std::function<void(std::string, SavedValues::Value)>& take) {
    if (sqlite3_errcode(connection_.get()) != SQLITE_OK) return failure();
    const std::string verdict = ask("PRAGMA integrity_check(1)");
    // An empty verdict means that the check itself could not run, and the error code decides; any
    // other text describes real damage.
    if (verdict != "ok") return verdict.empty() ? failure() : Reading::Damaged;
    // Makes each commit wait until the data has reached the disk.
    execute("PRAGMA synchronous = FULL");

    // No tables at all means a new file. One that has tables but not this one fails at the query
    // below and counts as damaged.
    if (ask("SELECT count(*) FROM sqlite_master") == "0") {
        // With the disk full this fails, and the first commit that works makes the table.
        execute(kCreateTable);
        return Reading::Done;
    }

    const Statement rows = prepare("SELECT key, value FROM defaults");
    if (!rows) return failure();
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW)
        take(columnText(rows.get(), 0), columnValue(rows.get(), 1));
    return result == SQLITE_DONE ? Reading::Done : failure();
}

ValueDatabase::Reading ValueDatabase::failure() const {
    // Must come before another call on the connection changes the code. A busy or unreadable disk
    // falls outside this list, so a good save is not given up for a passing fault.
    const int code = sqlite3_errcode(connection_.get());
    const bool damaged =
        code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR || code == SQLITE_CANTOPEN;
    return damaged ? Reading::Damaged : Reading::Unavailable;
}

bool ValueDatabase::begin() {
    // Takes the write lock at once, so a busy file fails here and not halfway through. The table
    // must exist before the statements below can be prepared.
    if (!execute("BEGIN IMMEDIATE") || !execute(kCreateTable)) return false;
    if (!replace_) replace_ = prepare("INSERT OR REPLACE INTO defaults(key, value) VALUES(?, ?)");
    if (!delete_) delete_ = prepare("DELETE FROM defaults WHERE key = ?");
    return replace_ && delete_;
}

bool ValueDatabase::write(const std::string& key, const SavedValues::Value& value) {
    // No value means that the row is deleted, and then only the key is bound.
    sqlite3_stmt* statement = (std::holds_alternative<std::monostate>(value) ? delete_ : replace_).get();
    bindText(statement, 1, key);
    if (const auto* integer = std::get_if<std::int64_t>(&value)) sqlite3_bind_int64(statement, 2, *integer);
    if (const auto* real = std::get_if<double>(&value)) sqlite3_bind_double(statement, 2, *real);
    if (const auto* text = std::get_if<std::string>(&value)) bindText(statement, 2, *text);
    const bool written = sqlite3_step(statement) == SQLITE_DONE;
    // Readies the statement for the next change, whether or not this one worked.
    sqlite3_reset(statement);
    return written;
}

bool ValueDatabase::commit() {
    // A commit that finds the file busy leaves the transaction open, so the caller must roll back.
    return execute("COMMIT");
}

void ValueDatabase::rollBack() {
    // The result does not matter: there may be no transaction, if `begin` failed or SQLite has
    // already undone it.
    execute("ROLLBACK");
}

std::string ValueDatabase::error() const {
    return sqlite3_errmsg(connection_.get());
}

bool ValueDatabase::execute(const char* sql) {
    return sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

ValueDatabase::Statement ValueDatabase::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr);
    return Statement(statement);
}

std::string ValueDatabase::ask(const char* sql) {
    const Statement statement = prepare(sql);
    // A failed query and one without rows both give an empty text.
    return statement && sqlite3_step(statement.get()) == SQLITE_ROW ? columnText(statement.get(), 0) : std::string();
}

} // namespace verdantia
