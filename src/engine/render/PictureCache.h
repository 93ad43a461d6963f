#pragma once

#include "engine/base/NameMap.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>

namespace verdantia {

class Files;

/// Every picture by name: the baked ones from the atlas index, and loose image files once they have been asked for.
class PictureCache {
public:
    explicit PictureCache(Files& files) : files_(files) {}
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;
    ~PictureCache();

    /// Reads the atlas index; no page is decoded yet. False when it cannot be read.
    bool loadAtlas(const std::string& indexPath);

    /// A baked picture, or null. Silent.
    const Picture* find(std::string_view name) const;
    /// A baked picture or an image file. One that cannot be had is null, and is reported once as missing.
    const Picture* get(std::string_view name);
    /// Calls back in a later frame, with null on failure. A file is read afresh; its sprites show the new pixels.
    void loadAsync(std::string name, std::function<void(const Picture*)> onLoaded);
    /// Makes a picture of pixels in memory, one pixel a design unit.
    const Picture* add(const std::string& name, Image image);
    void unloadPages(Texture::Unload when);
    /// Frees the memory of the pages unloaded to the spares that no page has taken over.
    void deleteSpares() { Texture::deleteSpares(spares_); }

private:
    struct Loose {
        Picture picture;
        std::unique_ptr<Texture> texture;
    };

    Picture* loadFile(std::string_view name);
    Picture* store(std::string_view name, Image image, float pixelsPerUnit);

    Files& files_;
    Texture::Spares spares_;
    std::vector<std::unique_ptr<Texture>> pages_;
    NameMap<Picture> baked_;
    NameMap<Loose> loose_;
};

} // namespace verdantia
