/*
 * Finds pictures by name, first among those cut from atlas pages and then among single images,
 * which get a texture of their own. loadAtlas() fills the first group from a text index; add(),
 * get() and loadAsync() fill the second through store(). As baked names are looked up first, they
 * hide loose pictures of the same name.
 */
#include "engine/render/PictureCache.h"

#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/Words.h"
#include "engine/render/View.h"

namespace verdantia {

PictureCache::~PictureCache() {
    deleteSpares();
}

bool PictureCache::loadAtlas(const std::string& indexPath) {
    const auto index = readFile(indexPath);
    if (!index) return false;
    const std::string folder = indexPath.substr(0, indexPath.rfind('/') + 1);

    for (Words words(*index); words.nextLine();) {
        const std::string_view record = words.word();
        const std::string name(words.word());
        if (record == "page") {
            pages_.push_back(std::make_unique<Texture>(
                Texture::Page{folder + name, words.integer(), words.integer(), words.integer() != 0, &spares_}));
        } else if (record == "picture" && !pages_.empty()) {
            // Braces make the words be read from left to right, which call parentheses would not
            // promise. A picture belongs to the last page read: on a page 1024 wide, x 256 and
            // width 128 become 0.25 and 0.125.
            const Rect pixels{words.number(), words.number(), words.number(), words.number()};
            Texture* page = pages_.back().get();
            const Size pageSize{static_cast<float>(page->pixelWidth()), static_cast<float>(page->pixelHeight())};
            baked_[name] = {.name = name,
                            .texture = page,
                            .region = {pixels.x / pageSize.width, pixels.y / pageSize.height,
                                       pixels.width / pageSize.width, pixels.height / pageSize.height},
                            .size = pixels.size()};
        } else if (const auto limb = baked_.find(name); record == "rig" && limb != baked_.end()) {
            // A rig line takes effect only after the picture line of its name; otherwise it is
            // skipped.
            limb->second.isLimb = true;
            limb->second.anchor = {words.number(), words.number()};
            limb->second.pivot = {words.number(), words.number()};
        }
    }
    return true;
}

const Picture* PictureCache::find(std::string_view name) const {
    const auto found = baked_.find(name);
    return found == baked_.end() ? nullptr : &found->second;
}

const Picture* PictureCache::get(std::string_view name) {
    if (const Picture* baked = find(name)) return baked;
    if (const auto loose = loose_.find(name); loose != loose_.end()) return &loose->second.picture;
    // A name already reported missing is not tried on disk again here.
    return name.empty() || files_.isReportedMissing(name) ? nullptr : loadFile(name);
}

void PictureCache::loadAsync(std::string name, std::function<void(const Picture*)> onLoaded) {
    Engine::get().post([this, name = std::move(name), onLoaded = std::move(onLoaded)] {
        // Loose pictures are not looked up, so the file is read even when one is held.
        const Picture* baked = find(name);
        onLoaded(baked ? baked : loadFile(name));
    });
}

const Picture* PictureCache::add(const std::string& name, Image image) {
    return store(name, std::move(image), 1);
}

void PictureCache::unloadPages(Texture::Unload when) {
    for (const auto& page : pages_) page->unload(when);
}

Picture* PictureCache::loadFile(std::string_view name) {
    // At a content scale of 2, an image 200 pixels wide becomes 100 design units wide.
    if (auto image = Image::load(files_.resolve(name)))
        return store(name, std::move(*image), Engine::get().view().contentScale());
    files_.reportMissing(name);
    return nullptr;
}

Picture* PictureCache::store(std::string_view name, Image image, float pixelsPerUnit) {
    const Size size{static_cast<float>(image.width) / pixelsPerUnit, static_cast<float>(image.height) / pixelsPerUnit};
    // An existing entry is refilled in place, so a holder of its Picture pointer sees the new
    // texture; the old texture is destroyed.
    Loose& loose = loose_[std::string(name)];
    loose.texture = std::make_unique<Texture>(std::move(image));
    loose.picture = {.name = std::string(name), .texture = loose.texture.get(), .region = {0, 0, 1, 1}, .size = size};
    return &loose.picture;
}

} // namespace verdantia
