/// Stands in for the cloud save: a second file of saved values, which a synchronisation changes whole or not at all.
#pragma once

#include "engine/io/SavedValues.h"

#include <map>

namespace verdantia::platform {

class CloudFile {
public:
    /// The file is not touched until it is needed, which on most stores is never.
    explicit CloudFile(std::string path) : path(std::move(path)) {}

    void set(const std::string& key, SavedValues::Value value) { unsynced[key] = std::move(value); }

    /// `Stored` is one of the types that a `SavedValues::Value` holds; a value of another reads as absent.
    template <class Stored>
    Stored get(const std::string& key, Stored fallback) {
        const Stored* value = std::get_if<Stored>(find(key));
        return value ? *value : fallback;
    }

    /// What cannot be written is dropped, so that reads tell what the file really holds.
    void sync();
    bool syncFailed() const { return failed; }

private:
    const SavedValues::Value* find(const std::string& key);
    bool open();

    std::string path;
    std::unique_ptr<SavedValues> file;
    std::map<std::string, SavedValues::Value> unsynced;
    bool unreadable = false;
    bool failed = false;
};

} // namespace verdantia::platform
