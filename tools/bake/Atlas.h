/// Arranges pictures on the pages of the texture atlas.
#pragma once

#include "bake/Baked.h"
#include "bake/Image.h"

namespace verdantia::bake {

constexpr int kLargestPage = 2048;
/// Clear pixels on each side of a picture, so that its neighbours do not bleed into it in the mipmaps.
constexpr int kPadding = 4;
constexpr int kLargestPicture = kLargestPage - 2 * kPadding;

struct Page {
    struct Placement {
        const Picture* picture = nullptr;
        int x = 0;
        int y = 0;
    };

    std::string file;
    int width = 0;
    int height = 0;
    bool isBackground = false;
    std::vector<Placement> placements;

    /// The page's lines in atlas.txt.
    std::string listing() const;
    Image paint() const;
};

/// As few and as small pages as will hold the pictures of one group.
std::vector<Page> packGroup(const std::string& group, std::vector<const Picture*> pictures);

} // namespace verdantia::bake
