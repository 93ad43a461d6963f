/*
 * Holds new values in unsynced, where find looks before it turns to the file, until sync moves
 * them over and flushes.
 */
#include "platform/standins/CloudFile.h"

#include "engine/base/Log.h"
#include "engine/base/StartupError.h"

namespace verdantia::platform {

bool CloudFile::open() {
    if (file) return true;
    try {
        file = std::make_unique<SavedValues>(path);
    } catch (const StartupError& error) {
        logLine("cloud: {}", error.what());
    }
    unreadable = !file;
    return !unreadable;
}

const SavedValues::Value* CloudFile::find(const std::string& key) {
    if (const auto found = unsynced.find(key); found != unsynced.end()) return &found->second;
    // Screens read every frame; only the next save tries an unreadable file again.
    return !unreadable && open() ? &file->get(key) : nullptr;
}

void CloudFile::sync() {
    // Calls open directly, past the unreadable flag that stops find, so this is where a failed
    // file gets another try.
    failed = !open();
    if (file) {
        for (auto& [key, value] : unsynced) file->set(key, std::move(value));
        failed = !file->flush();
    }
    unsynced.clear();
    // The object in memory already holds the values that failed to reach the disk. Dropping it
    // makes the next read load the file again.
    if (failed) file.reset();
}

} // namespace verdantia::platform
