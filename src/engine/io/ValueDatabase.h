#pragma once

#include "engine/io/SavedValues.h"

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace verdantia {

/// The SQLite file behind `SavedValues`: one table of keys and values.
class ValueDatabase {
public:
    enum class Reading {
        Done,
        /// The file is not a sound database of ours.
        Damaged,
        /// Nothing is known to be wrong with the file, but it cannot be used now.
        Unavailable,
    };

    explicit ValueDatabase(const std::string& path);

    Reading readAll(const std::function<void(std::string key, SavedValues::Value value)>& take);

    bool begin();
    /// An empty value deletes the key.
    bool write(const std::string& key, const SavedValues::Value& value);
    bool commit();
    void rollBack();

    /// Why the last operation failed.
    std::string error() const;

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    bool execute(const char* sql);
    Statement prepare(const char* sql);
    /// The first column of the first row, as text; empty on failure.
    std::string ask(const char* sql);
    Reading failure() const;

    std::unique_ptr<sqlite3, Close> connection_;
    Statement replace_;
    Statement delete_;
};

} // namespace verdantia
