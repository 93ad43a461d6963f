#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdantia {

/// Finds files: assets by name through the search paths, and anything else by its absolute path.
class Files {
public:
    Files(std::string assetFolder, std::string dataFolder);

    /// A folder below the assets, or an absolute one; searched after those added before.
    void addSearchPath(const std::string& folder);
    /// The player's data folder, ending in a slash.
    const std::string& writablePath() const { return dataFolder_; }
    const std::string& assetPath() const { return assetFolder_; }

    /// The full path, or an empty text when there is no such file. Silent.
    std::string resolve(std::string_view name) const;
    bool exists(std::string_view name) const { return !resolve(name).empty(); }
    std::optional<std::string> read(std::string_view name) const;

    /// Logs an asset that was asked for in vain, once, and remembers it.
    void reportMissing(std::string_view name);
    bool isReportedMissing(std::string_view name) const;
    const std::vector<std::string>& missing() const { return missing_; }

private:
    std::string assetFolder_;
    std::string dataFolder_;
    std::vector<std::string> searchPaths_;
    std::vector<std::string> missing_;
};

std::optional<std::string> readFile(const std::string& path);
/// Replaces the file whole or not at all.
bool writeFile(const std::string& path, std::string_view bytes);
bool removeFile(const std::string& path);
/// The "assets" folder beside the running program.
std::string defaultAssetFolder();

} // namespace verdantia
