/*
 * Loads the whole database into `entries_` at the start and answers every read from there. Setters
 * change the entry and list it in `changed_`; `flush` writes that list in one transaction. An
 * erased key stays as an entry without a value, since the flush still has to delete its row. A
 * damaged file is moved aside once, and opening starts over with a new one.
 */
#include "engine/io/SavedValues.h"

#include "engine/base/Log.h"
#include "engine/base/StartupError.h"
#include "engine/io/ValueDatabase.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

namespace verdantia {

namespace fs = std::filesystem;

SavedValues::SavedValues(std::string path) : path_(std::move(path)) {
    open();
}

SavedValues::~SavedValues() {
    flush();
}

void SavedValues::open() {
    // A damaged file may have handed over some rows before reading failed.
    entries_.clear();
    database_ = std::make_unique<ValueDatabase>(path_);
    const auto reading =
        database_->readAll([this](std::string key, Value value) { entries_[std::move(key)].value = std::move(value); });
    if (reading == ValueDatabase::Reading::Done) return;

    std::error_code ignored;
    // A name in `movedAsideTo_` means this is already the second attempt, which keeps the
    // recursion to one level. A file that is merely unavailable is never moved.
    if (reading == ValueDatabase::Reading::Unavailable || !movedAsideTo_.empty() || !fs::exists(path_, ignored))
        throw StartupError(fmt::format("cannot open the saved game {}: {}", path_, database_->error()));
    // Closes the file before it is renamed.
    database_.reset();
    moveAside();
    open();
}

void SavedValues::moveAside() {
    std::error_code error;
    int number = 0;
    // Takes the first free number from 1 up, so earlier damaged files are kept.
    do movedAsideTo_ = fmt::format("{}.damaged-{}", path_, ++number);
    while (fs::exists(movedAsideTo_, error));

    fs::rename(path_, movedAsideTo_, error);
    if (error)
        throw StartupError(fmt::format("cannot move the unreadable saved game {} aside: {}", path_, error.message()));
    // Its journal must not be played into the new file.
    fs::rename(path_ + "-journal", movedAsideTo_ + "-journal", error);
    logLine("{} could not be read and was moved to {}", path_, movedAsideTo_);
}

const SavedValues::Value& SavedValues::get(std::string_view key) const {
    static const Value kAbsent;
    const auto found = entries_.find(key);
    return found == entries_.end() ? kAbsent : found->second.value;
}

bool SavedValues::getBool(std::string_view key, bool absent) const {
    // Booleans and integers are stored alike, so each can be read as the other; any number but 0
    // is true.
    const auto* value = std::get_if<std::int64_t>(&get(key));
    return value ? *value != 0 : absent;
}

int SavedValues::getInt(std::string_view key, int absent) const {
    const auto* value = std::get_if<std::int64_t>(&get(key));
    // A number too large for an int, such as 3000000000, reads as absent instead of being cut
    // down.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : absent;
}

float SavedValues::getFloat(std::string_view key, float absent) const {
    const auto* value = std::get_if<double>(&get(key));
    // The comparison is also false for NaN, so that reads as absent as well.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : absent;
}

std::string SavedValues::getString(std::string_view key, std::string_view absent) const {
    const auto* value = std::get_if<std::string>(&get(key));
    return value ? *value : std::string(absent);
}

std::vector<std::string> SavedValues::keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : entries_)
        if (entry.value != Value()) keys.push_back(key);
    std::ranges::sort(keys);
    return keys;
}

void SavedValues::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void SavedValues::set(std::string_view key, Value value) {
    auto found = entries_.find(key);
    if (found == entries_.end()) found = entries_.emplace(key, Entry{}).first;
    Entry& entry = found->second;
    // Setting the same value costs no write, and erasing an unknown key queues nothing.
    if (entry.value == value) return;
    entry.value = std::move(value);
    // The flag keeps an entry from being listed twice. The list points into `entries_`, so entries
    // must neither move nor be removed while they are on it.
    if (!std::exchange(entry.changed, true)) changed_.push_back(&*found);
}

bool SavedValues::flush() {
    if (changed_.empty()) return true;
    const auto write = [this](const auto* change) { return database_->write(change->first, change->second.value); };
    // Stops at the first step that fails, and the rollback then undoes the whole batch.
    if (!database_->begin() || !std::ranges::all_of(changed_, write) || !database_->commit()) {
        // Only the first of several failures in a row is logged. The message is fetched before the
        // rollback, which can replace it.
        if (!std::exchange(failing_, true))
            logLine("Could not save to {}, will try again: {}", path_, database_->error());
        database_->rollBack();
        return false;
    }

    if (std::exchange(failing_, false)) logLine("Saved to {} again", path_);
    // Cleared only after the commit, so a failed flush leaves the list whole for the next one.
    for (auto* change : changed_) change->second.changed = false;
    changed_.clear();
    return true;
}

} // namespace verdantia
