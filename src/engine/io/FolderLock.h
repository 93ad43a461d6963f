#pragma once

#include <string>

namespace verdantia {

/// Keeps a second game out of a data folder. The system lets go of it however the process ends.
class FolderLock {
public:
    /// Creates the folder if need be. Throws `StartupError` when it is unwritable or in use.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_ = -1;
};

} // namespace verdantia
