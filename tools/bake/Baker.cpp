/*
 * Bakes the art's sources, then writes the fonts, then packs and paints the atlas pages, reusing
 * cached results where their inputs are unchanged. The later stages read the results that the
 * first one leaves in `baked`, and the pages point into it, so it must not change once packing
 * starts. Sources and pages are each handled in parallel; the counters report how many were made
 * afresh.
 */
#include "bake/Baker.h"

#include "bake/Atlas.h"
#include "bake/BitmapFont.h"
#include "bake/Drawings.h"
#include "bake/Files.h"
#include "bake/Parallel.h"

#include <filesystem>

namespace verdantia::bake {

namespace fs = std::filesystem;

namespace {

class Baker {
public:
    explicit Baker(const BakeOptions& options) : options(options), library(options.artFolder) {}

    BakeReport run() {
        bakeSources();
        writeFonts();
        writeAtlas();
        return {sourcesBaked, pagesPainted};
    }

private:
    // A font also depends on the typeface's content, so changing that file gives new keys to the
    // fonts and leaves sheets and puppets cached.
    std::string cacheKey(const Source& source) const {
        const std::string typeface = source.kind == Source::Kind::Font ? readFile(options.typeface) : "";
        return fingerprint(options.version + library.fingerprintOf(source) + typeface);
    }

    Baked bakeSource(const Source& source) const {
        if (source.kind == Source::Kind::Font) return bakeFont(source, options.typeface);
        return source.kind == Source::Kind::Sheet ? bakeSheet(library, source) : bakePuppet(library, source);
    }

    void bakeSources() {
        const std::deque<Source>& sources = library.sources();
        const std::string folder = options.cacheFolder + "/sources/";
        std::vector<std::string> keys(sources.size());
        // Both lists get their full size before the parallel work, so each task writes only to its
        // own index and needs no lock.
        baked.resize(sources.size());
        inParallel(sources.size(), [&](size_t index) {
            const Source& source = sources[index];
            keys[index] = blaming(source.path, [&] { return cacheKey(source); });
            const std::string file = folder + keys[index];
            // The key stands for all the inputs, so a file of that name is taken as the result
            // without further comparison.
            if (fs::exists(file)) {
                baked[index] = Baked::deserialise(readFile(file));
                return;
            }
            baked[index] = blaming(source.path, [&] { return bakeSource(source); });
            writeFile(file, baked[index].serialised());
            ++sourcesBaked;
        });
        keepOnly(folder, {keys.begin(), keys.end()});
    }

    void writeFonts() const {
        const std::string folder = options.assetsFolder + "/fonts/";
        std::set<std::string> files;
        const auto write = [&](const std::string& file, const std::string& bytes) {
            writeFile(folder + file, bytes);
            files.insert(file);
        };
        for (const Baked& font : baked) {
            // Only fonts have a glyph table, and `bakeFont` gives each of them one picture, which
            // lends its name to the file.
            if (!font.glyphTable.empty()) write(font.pictures.front().name + ".fnt", font.glyphTable);
        }
        // Only the last part of the path is kept, so copied fonts need distinct file names.
        for (const std::string& path : options.copiedFonts) write(fs::path(path).filename(), readFile(path));
        keepOnly(folder, files);
    }

    std::vector<Page> packPages() const {
        // The map orders groups by name, and pictures follow the order of the sources, so the
        // pages do not depend on which task finished first.
        std::map<std::string, std::vector<const Picture*>> groups;
        for (const Baked& each : baked) {
            for (const Picture& picture : each.pictures) {
                groups[library.find(picture.name).parts.front()->group].push_back(&picture);
            }
        }
        std::vector<Page> pages;
        for (const auto& [group, pictures] : groups) {
            for (Page& page : packGroup(group, pictures)) pages.push_back(std::move(page));
        }
        return pages;
    }

    /// Paints the page unless its stamp says that the file already shows the same pictures in the same places.
    void writePage(const Page& page) {
        std::string content = options.version + page.listing();
        // The listing covers names, places and sizes but not pixels, so a redrawn picture of the
        // same size shows only through this fingerprint.
        for (const Page::Placement& placement : page.placements) content += fingerprint(placement.picture->qoi);
        const std::string file = graphicsFolder() + page.file;
        const std::string stamp = stampFolder() + page.file;
        if (fs::exists(file) && fs::exists(stamp) && readFile(stamp) == fingerprint(content)) return;
        // The old stamp goes before the image is written and the new one comes after it. A run
        // that stops in between leaves no stamp, and the next one paints the page again.
        fs::remove(stamp);
        writeFile(file, encodeQoi(page.paint()));
        writeFile(stamp, fingerprint(content));
        ++pagesPainted;
    }

    void writeAtlas() {
        const std::vector<Page> pages = packPages();
        inParallel(pages.size(), [&](size_t index) { writePage(pages[index]); });
        std::set<std::string> files{"atlas.txt"};
        std::string listing;
        for (const Page& page : pages) {
            files.insert(page.file);
            listing += page.listing();
        }
        keepOnly(graphicsFolder(), files);
        keepOnly(stampFolder(), files);
        // Written after the page images that it names.
        writeFile(graphicsFolder() + "atlas.txt", listing);
    }

    std::string graphicsFolder() const { return options.assetsFolder + "/graphics/"; }
    std::string stampFolder() const { return options.cacheFolder + "/pages/"; }

    // A reference, so the options must outlive the baker, as they do within `bakeAssets`.
    const BakeOptions& options;
    const Library library;
    /// In the order of the library's sources.
    std::vector<Baked> baked;
    // Atomic, like the next counter, because parallel tasks increment it.
    std::atomic<int> sourcesBaked = 0;
    std::atomic<int> pagesPainted = 0;
};

} // namespace

BakeReport bakeAssets(const BakeOptions& options) {
    return Baker(options).run();
}

} // namespace verdantia::bake
