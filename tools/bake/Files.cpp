/*
 * Reads and writes whole files, clears out unlisted ones and hashes bytes.
 */
#include "bake/Files.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace verdantia::bake {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::string& path, std::string_view bytes) {
    // fs::absolute gives a bare file name a parent folder too.
    fs::create_directories(fs::absolute(path).parent_path());
    // The bytes go to a draft beside the target, which the rename replaces once the stream has
    // closed without an error. A failed write leaves an earlier file as it was.
    const std::string draft = path + ".part";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path);
    fs::rename(draft, path);
}

void keepOnly(const std::string& folder, const std::set<std::string>& names) {
    if (!fs::exists(folder)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // Subfolders stay, and names are compared without their folder.
        if (entry.is_regular_file() && !names.contains(entry.path().filename())) fs::remove(entry);
    }
}

std::string fingerprint(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

} // namespace verdantia::bake
