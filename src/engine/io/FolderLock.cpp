/*
 * Locks the folder itself through an open descriptor, with no lock file to leave behind; the lock
 * lasts as long as the object.
 */
#include "engine/io/FolderLock.h"

#include "engine/base/StartupError.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace verdantia {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Opening for reading would succeed in a read-only folder too, so write access is tested
    // first.
    if (!error && access(folder.c_str(), W_OK | X_OK) == 0)
        descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        throw StartupError(fmt::format("cannot write to the data folder {}: {}", folder,
                                       error ? error.message() : std::strerror(errno)));

    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws.
        close(descriptor_);
        throw StartupError(fmt::format("the data folder {} is in use by another running game", folder));
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

} // namespace verdantia
