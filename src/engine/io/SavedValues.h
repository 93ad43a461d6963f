#pragma once

#include "engine/base/NameMap.h"

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace verdantia {

class ValueDatabase;

/// Typed values by key in one SQLite file. Reads come from memory; a flush writes all that changed in one durable
/// transaction, so a save lands whole or not at all. A value of another type than the one asked for reads as absent.
class SavedValues {
public:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

    /// Opens or creates the file. A damaged one is moved aside and a new one begun. Throws `StartupError` when neither
    /// can be done.
    explicit SavedValues(std::string path);
    /// Flushes.
    ~SavedValues();

    bool getBool(std::string_view key, bool absent = false) const;
    int getInt(std::string_view key, int absent = 0) const;
    float getFloat(std::string_view key, float absent = 0) const;
    std::string getString(std::string_view key, std::string_view absent = {}) const;
    const Value& get(std::string_view key) const;
    bool has(std::string_view key) const { return get(key).index() != 0; }
    /// Sorted.
    std::vector<std::string> keys() const;

    void setBool(std::string_view key, bool value) { set(key, std::int64_t{value}); }
    void setInt(std::string_view key, int value) { set(key, std::int64_t{value}); }
    void setFloat(std::string_view key, float value) { set(key, double{value}); }
    void setString(std::string_view key, std::string_view value);
    void set(std::string_view key, Value value);
    void erase(std::string_view key) { set(key, {}); }

    bool hasChanges() const { return !changed_.empty(); }
    /// False when the commit failed: that is logged, and the changes are kept for the next try.
    bool flush();

    /// Where a damaged file was put when this store opened; empty if there was none.
    const std::string& movedAsideTo() const { return movedAsideTo_; }

private:
    struct Entry {
        Value value;
        bool changed = false;
    };

    void open();
    void moveAside();

    std::string path_;
    std::string movedAsideTo_;
    std::unique_ptr<ValueDatabase> database_;
    NameMap<Entry> entries_;
    std::vector<NameMap<Entry>::value_type*> changed_;
    bool failing_ = false;
};

} // namespace verdantia
