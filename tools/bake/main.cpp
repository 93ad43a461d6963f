// The command line of the baker; art/README.md describes its sources and its output.
#include "bake/Baker.h"
#include "bake/ContactSheet.h"
#include "bake/Files.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

using namespace verdantia::bake;

namespace {

// Parsing writes straight into `options`, and the callback reads it later, so the object must
// outlive app.parse. main keeps it on its own stack for that.
void addAssetsCommand(CLI::App& app, BakeOptions& options) {
    CLI::App* command = app.add_subcommand("assets", "Bake the atlas and the fonts");
    command->add_option("folder", options.assetsFolder, "Where the game's assets go")->required();
    command->add_option("--art", options.artFolder, "The folder of sources");
    command->add_option("--cache", options.cacheFolder, "Where work is kept between runs")->required();
    command->add_option("--typeface", options.typeface, "Typeface of the bitmap fonts")->required();
    command->add_option("--copy-font", options.copiedFonts, "A font file to ship as it is");
    command->callback([&options] {
        // The version comes from the bytes of the running program, so no number has to be raised
        // by hand. The path exists on Linux only. It is read in the callback, so a preview does
        // not pay for it.
        options.version = fingerprint(readFile("/proc/self/exe"));
        bakeAssets(options);
    });
}

void addPreviewCommand(CLI::App& app, ContactSheetOptions& options) {
    CLI::App* command = app.add_subcommand("preview", "Draw a contact sheet");
    command->add_option("png", options.pngFile, "The file to write")->required();
    command->add_option("subjects", options.subjects, "Source files, folders, picture or puppet names")->required();
    command->add_option("--art", options.artFolder, "The folder of sources");
    command->add_option("--ground", options.ground, "Colour behind the pictures");
    command->add_option("--width", options.width, "Width of the sheet in pixels");
    // Zero or a negative scale is refused during parsing, before any drawing starts.
    command->add_option("--scale", options.scale, "Pixels to a design unit")->check(CLI::PositiveNumber);
    command->add_flag("--swing", options.swing, "Also show puppets with their limbs turned");
    command->add_flag("--guides", options.guides, "Mark rectangles, origins and pivots");
    command->callback([&options] { writeContactSheet(options); });
}

} // namespace

int main(int argc, char** argv) {
    BakeOptions bakeOptions;
    ContactSheetOptions previewOptions;
    CLI::App app("Turns the drawings under art/ into the game's graphics and fonts.");
    // Exactly one command must be given; none at all is a parse error.
    app.require_subcommand(1);
    addAssetsCommand(app, bakeOptions);
    addPreviewCommand(app, previewOptions);
    try {
        // The callbacks run inside parse, so baking and drawing happen here and their exceptions
        // come out here too.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // This has to come before the handler for std::exception, which ParseError derives from. A
        // call for --help also arrives here, and exit prints the text and returns 0 for it.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
