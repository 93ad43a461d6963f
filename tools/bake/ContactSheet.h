/// Lays pictures and assembled puppets out side by side, with their names, for an artist to look at.
#pragma once

#include <string>
#include <vector>

namespace verdantia::bake {

struct ContactSheetOptions {
    std::string artFolder = "art";
    std::string pngFile;
    /// Source files, folders of them, or names of pictures and puppets.
    std::vector<std::string> subjects;
    std::string ground = "#9ad162";
    int width = 2000;
    double scale = 1;
    /// Also shows each puppet with its limbs turned both ways, once with its eyes shut.
    bool swing = false;
    /// Outlines each picture's rectangle, and marks a puppet's origin and pivots.
    bool guides = false;
};

void writeContactSheet(const ContactSheetOptions& options);

} // namespace verdantia::bake
