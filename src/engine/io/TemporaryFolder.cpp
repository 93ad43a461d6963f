/*
 * Makes a folder with a unique name below the system's temporary folder, and removes it with all
 * its contents at the end.
 */
#include "engine/io/TemporaryFolder.h"

#include "engine/base/StartupError.h"

#include <cstdlib>
#include <filesystem>

namespace verdantia {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "verdantia-XXXXXX") {
    // Replaces the X's in place, and needs them at the very end, so the slash comes after.
    if (!mkdtemp(path_.data())) throw StartupError("cannot make the temporary folder " + path_);
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace verdantia
