/*
 * Turns asset names into full paths by trying the search folders in order, the asset folder first,
 * and taking the first regular file. The free functions below do the actual reading and writing,
 * and tell of failure through an empty optional or false.
 */
#include "engine/io/Files.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace verdantia {
namespace {

namespace fs = std::filesystem;

// Joining with an empty part adds the closing slash, which lets `resolve` simply append a name:
// "/game/assets" becomes "/game/assets/".
std::string asFolder(const fs::path& path) {
    return (fs::absolute(path) / "").string();
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

} // namespace

Files::Files(std::string assetFolder, std::string dataFolder)
    : assetFolder_(asFolder(std::move(assetFolder))),
      dataFolder_(asFolder(std::move(dataFolder))), searchPaths_{assetFolder_} {}

void Files::addSearchPath(const std::string& folder) {
    // Joining with an absolute path drops the left side, which is how absolute folders get through
    // unchanged.
    searchPaths_.push_back(asFolder(fs::path(assetFolder_) / folder));
}

std::string Files::resolve(std::string_view name) const {
    if (name.starts_with('/')) return isFile(std::string(name)) ? std::string(name) : std::string();
    // Each path is a copy, so appending the name leaves the search paths as they are.
    for (std::string path : searchPaths_)
        if (isFile(path += name)) return path;
    return {};
}

std::optional<std::string> Files::read(std::string_view name) const {
    return readFile(resolve(name));
}

void Files::reportMissing(std::string_view name) {
    if (isReportedMissing(name)) return;
    missing_.emplace_back(name);
    logLine("Missing or unreadable asset: {}", name);
}

bool Files::isReportedMissing(std::string_view name) const {
    return std::ranges::find(missing_, name) != missing_.end();
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // An empty file gives an empty text, not a failure. A file that shrank after it was measured
    // does fail.
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool writeFile(const std::string& path, std::string_view bytes) {
    // The draft lies beside the target, so the rename stays within one file system and swaps the
    // file in a single step.
    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing writes out what is still buffered, so a full disk shows in the stream's state before
    // the old file is replaced.
    file.close();

    std::error_code error;
    if (file) fs::rename(draft, path, error);
    if (file && !error) return true;
    removeFile(draft);
    return false;
}

bool removeFile(const std::string& path) {
    std::error_code ignored;
    return fs::remove(path, ignored);
}

std::string defaultAssetFolder() {
    std::error_code ignored;
    return (fs::read_symlink("/proc/self/exe", ignored).parent_path() / "assets").string();
}

} // namespace verdantia
