/// Brings the game's graphics and fonts up to date with the art folder.
#pragma once

#include <string>
#include <vector>

namespace verdantia::bake {

struct BakeOptions {
    std::string artFolder = "art";
    std::string assetsFolder;
    std::string cacheFolder;
    /// The typeface of the bitmap fonts.
    std::string typeface;
    /// Font files that the game loads as they are.
    std::vector<std::string> copiedFonts;
    /// Whatever another version of the baker left in the cache is made again.
    std::string version;
};

/// How much had to be made afresh.
struct BakeReport {
    int sources = 0;
    int pages = 0;
};

/// Throws SourceError for a fault in the art.
BakeReport bakeAssets(const BakeOptions& options);

} // namespace verdantia::bake
