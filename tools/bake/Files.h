/// Whole-file reading and writing, and the fingerprints that tell whether a file needs making again.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace verdantia::bake {

std::string readFile(const std::string& path);

/// Creates the folders on the way, and never leaves half a file behind.
void writeFile(const std::string& path, std::string_view bytes);

/// Removes every file of the folder whose name is not listed.
void keepOnly(const std::string& folder, const std::set<std::string>& names);

std::string fingerprint(std::string_view bytes);

} // namespace verdantia::bake
