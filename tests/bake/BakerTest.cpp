/*
 * Bakes small SVG sheets in a temporary folder and checks the atlas text and the decoded pixels of
 * the pages. A test writes its sheets with draw(), runs bake(), then reads the text through
 * atlas() or looks up one picture with find(). Art, assets and cache sit side by side in that
 * folder, so a second bake() in the same test works on what the first one left. Many of the
 * expected strings span a line break, which also checks the order of the atlas lines.
 */
#include "bake/Baker.h"

#include "bake/Files.h"
#include "bake/Image.h"
#include "bake/Source.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

namespace verdantia::bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Pixels are compared as 0xAARRGGBB, with the colour already multiplied by the alpha.
constexpr uint32_t kRed = 0xffff0000;
constexpr uint32_t kBlue = 0xff0000ff;

std::string square(const std::string& name, int side, const std::string& fill = "red") {
    return fmt::format(R"(<g id="{0}" data-box="0 0 {1} {1}"><rect width="{1}" height="{1}" fill="{2}"/></g>)", name,
                       side, fill);
}

// The body spans x -9 to 19 and y -19 to 0, the head x 0 to 18 and y -37 to -19. The rig test
// derives its numbers from these paths, so a changed path changes the expected sizes and anchors
// there.
std::string cat(const std::string& fur) {
    return "<style>.fur { fill: " + fur + R"( }</style>
        <g id="body" data-pivot="0 0" data-anchor="0.5 0"><path class="fur" d="M-9 -19h28v19h-28z"/></g>
        <g id="head" data-pivot="4 -20"><path class="fur" d="M0 -37h18v18h-18z"/></g>
        <g id="eyes" data-pivot="8 -30"><path d="M4 -34h10v6h-10z"/></g>
        <g id="eyes_blink" data-pivot="8 -30"><path d="M0 -30h10v1h-10z"/></g>)";
}

class BakerTest : public testing::Test {
protected:
    struct Placed {
        std::string file;
        Image page{0, 0};
        int x = 0, y = 0, width = 0, height = 0;

        // Offsets count from the picture's top left corner. Negative ones, or ones past its size,
        // reach into the border around it on the page.
        uint32_t at(int dx, int dy) const { return page.at(x + dx, y + dy); }
    };

    // Tests in one process share the folder's name, so what one leaves behind, the cache included,
    // would change the next one's bake.
    void TearDown() override { fs::remove_all(folder); }

    void draw(const std::string& file, const std::string& markup) {
        // The view box does not limit what can be drawn: the first test bakes a square of 2048
        // from a sheet with this header.
        writeFile(folder + "/art/" + file, R"(<svg viewBox="-50 -50 100 100">)" + markup + "</svg>");
    }
    BakeReport bake() { return bakeAssets({folder + "/art", folder + "/assets", folder + "/cache"}); }
    std::string graphics(const std::string& file) const { return folder + "/assets/graphics/" + file; }
    std::string atlas() const { return readFile(graphics("atlas.txt")); }

    // A picture's line does not name its page. The page is the one on the last "page" line above
    // it, so the lines are read in order and that name is carried along. A picture that is not
    // found throws, which fails the test with its name.
    Placed find(const std::string& picture) const {
        std::istringstream lines(atlas());
        std::string page;
        for (std::string kind, name, rest; lines >> kind >> name && std::getline(lines, rest);) {
            if (kind == "page") page = name;
            if (kind != "picture" || name != picture + ".png") continue;
            Placed placed{page, decodeQoi(readFile(graphics(page)))};
            // The rest of a picture's line is its x, y, width and height on the page.
            std::istringstream(rest) >> placed.x >> placed.y >> placed.width >> placed.height;
            return placed;
        }
        throw std::runtime_error(picture + " is not in the atlas");
    }

    // The process id keeps test programs that run at the same time out of each other's folders.
    const std::string folder = fs::temp_directory_path() / fmt::format("verdantia-bake-{}", getpid());
};

TEST_F(BakerTest, PacksPicturesApartWithExtrudedEdgesOnPagesAsSmallAsFit) {
    std::string sheet;
    for (int index = 0; index < 10; ++index)
        sheet += square(fmt::format("p{}", index), 600, fmt::format("#00000{}", index));
    // Each square of 600 has a border of 4 on every side and takes 608. Three by three make a page
    // of 1824, and the tenth gets a page of 608 to itself.
    draw("pictures/zoo/many.svg", sheet);
    draw("pictures/menu/few.svg",
         square("sky", 2048) + square("window", 700) + square("glass", 20, "rgba(255,0,0,0.2)"));
    bake();

    // The window's line is followed at once by another page, so the glass must not share its page.
    // The sky fills 2048 by 2048 from 0 0, without a border, on a page that has its own name.
    EXPECT_THAT(atlas(), AllOf(HasSubstr("page zoo-1.qoi 1824 1824 0\n"), HasSubstr("page zoo-2.qoi 608 608 0\n"),
                               HasSubstr("736 736 0\npicture window.png 4 4 700 700\npage"),
                               HasSubstr("page sky.qoi 2048 2048 1\npicture sky.png 0 0 2048 2048\n")));
    for (uint32_t index = 0; index < 10; ++index) {
        const Placed placed = find(fmt::format("p{}", index));
        // A picture covers 0 to 599, so -3 and 602 are the third pixel beyond its edges and still
        // have its colour. At 603 comes the fourth, which stays clear. The fill "#00000N" differs
        // from square to square, so a pixel from a wrong neighbour would show.
        EXPECT_EQ(placed.at(-3, -3), 0xff000000 + index);
        EXPECT_EQ(placed.at(602, 602), 0xff000000 + index);
        EXPECT_EQ(placed.at(603, 300), 0u);
    }
    // An alpha of 0.2 is 51 of 255, or 0x33, and full red times 0.2 is 0x33 as well.
    EXPECT_EQ(find("glass").at(5, 5), 0x33330000u) << "alpha is premultiplied";
}

TEST_F(BakerTest, DerivesRigsFromPivots) {
    draw("puppets/zoo/cat.svg", cat("red"));
    bake();
    // The head is 18 by 18 with a margin of 1, so 20 by 20 from (-1, -38). Its pivot (4, -20) is 5
    // from the left and 2 from the bottom: 0.25 and 0.1. The body's anchor is given, so its box
    // grows around the pivot: 19 to the farther side plus 1, doubled, is 40. The two eye pictures
    // get one size around their common pivot, from the farthest edges of either, 8 sideways and 4
    // up: 18 by 10 with the margin.
    EXPECT_THAT(atlas(), AllOf(HasSubstr("40 20\nrig cat_body.png 0.5 0 0 0\n"),
                               HasSubstr("20 20\nrig cat_head.png 0.25 0.1 4 20\n"),
                               HasSubstr("18 10\nrig cat_eyes.png 0.5 0.5 8 30\n"),
                               HasSubstr("18 10\nrig cat_eyes_blink.png 0.5 0.5 8 30\n")));
}

TEST_F(BakerTest, EmbedsALimbFittedToABoxAndKeepsStylesApart) {
    draw("puppets/zoo/cat.svg", cat("red"));
    // Both sheets have a class `fur`, blue here and red in the cat, and each must keep to its own
    // shapes. The head of 18 by 18 grows to 50 by 50 in the middle of the card, so it covers x 25
    // to 75.
    draw("pictures/cards/cards.svg", R"(<style>.fur { fill: blue }</style><g id="card" data-box="0 0 100 50">
        <rect class="fur" width="100" height="50"/><g data-embed="cat" data-limbs="head" data-fit="0 0 100 50"/></g>)");
    bake();
    const Placed card = find("card");
    // At 23 the card's own rectangle shows. The next two points lie just inside opposite corners
    // of the fitted head.
    EXPECT_EQ(card.at(23, 25), kBlue);
    EXPECT_EQ(card.at(26, 1), kRed);
    EXPECT_EQ(card.at(73, 48), kRed);
}

TEST_F(BakerTest, PutsAPictureOrLimbOnThePagesOfTheGroupThatItNames) {
    // Without data-group, a picture goes to the group of its folder and a limb to that of its
    // puppet: the plate lands on "menu-1", the hat on "keeper-1" and not on a page of "people".
    draw("pictures/menu/plates.svg",
         square("plate", 10) + R"(<g id="badge" data-box="0 0 9 9" data-group="popups"><circle r="9"/></g>)");
    draw("pictures/popups/art.svg", square("sun", 10));
    draw("puppets/people/keeper.svg", R"(
        <g id="body_wave" data-pivot="0 0" data-group="keeper_wave"><path d="M-9 -19h18v19h-18z"/></g>
        <g id="head_wave" data-pivot="0 -20" data-group="keeper_wave"><path d="M-9 -37h18v18h-18z"/></g>
        <g id="body_sit" data-pivot="0 0" data-group="keeper_sit"><path d="M-9 -9h18v9h-18z"/></g>
        <g id="hat" data-pivot="0 -37"><path d="M-9 -45h18v8h-18z"/></g>)");
    bake();

    const struct {
        const char* picture;
        const char* page;
    } expected[] = {
        {"plate", "menu-1.qoi"},
        {"badge", "popups-1.qoi"},
        {"sun", "popups-1.qoi"},
        {"keeper_body_wave", "keeper_wave-1.qoi"},
        {"keeper_head_wave", "keeper_wave-1.qoi"},
        {"keeper_body_sit", "keeper_sit-1.qoi"},
        {"keeper_hat", "keeper-1.qoi"},
    };
    for (const auto& [picture, page] : expected) EXPECT_EQ(find(picture).file, page) << picture;
}

TEST_F(BakerTest, RemakesOnlyWhatAChangeReachesAndDropsWhatIsGone) {
    draw("puppets/zoo/cat.svg", cat("red"));
    draw("pictures/cards/cards.svg", R"(<g id="card" data-box="-9 -19 9 9" data-embed="cat"/>)");
    draw("pictures/menu/icons.svg", square("icon", 10));
    // The first bake has an empty cache and works on all three sheets. The second finds nothing
    // changed and writes no page.
    EXPECT_EQ(bake().sources, 3);
    EXPECT_EQ(bake().pages, 0);

    draw("puppets/zoo/cat.svg", cat("blue"));
    const BakeReport report = bake();
    // The card embeds the cat, so a change to the cat's sheet remakes both sheets and both of
    // their pages. The icons are left alone.
    EXPECT_EQ(report.sources, 2);
    EXPECT_EQ(report.pages, 2);
    // The card's box starts at (-9, -19), so this point is (-5, -15) in the cat, on its body.
    EXPECT_EQ(find("card").at(4, 4), kBlue);

    fs::remove(folder + "/art/pictures/menu/icons.svg");
    bake();
    // The atlas line and the page file must both go, as no other picture is left in the group.
    EXPECT_THAT(atlas(), Not(HasSubstr("icon.png")));
    EXPECT_FALSE(fs::exists(graphics("menu-1.qoi")));
}

TEST_F(BakerTest, AFaultNamesItsFile) {
    const struct {
        std::string file, markup, complaint;
    } faults[] = {
        {"pictures/zoo/bad.svg", "\n<g id='a' data-box='0 0 9 9'><path></g>", "line 2"},
        {"pictures/zoo/bad.svg", square("icon", 10), "icon is already in"},
        {"pictures/zoo/bad.svg", "<g id='a' data-box='0 0 9'/>", "needs 4 numbers"},
        {"pictures/zoo/bad.svg", "<g id='a' data-box='0 0 9 9'/>", "a draws nothing"},
        {"pictures/zoo/bad.svg", square("a", 10, "url(#gold)"), "nothing has the id gold"},
        {"pictures/zoo/bad.svg", square("a", 2044), "too large"},
        {"pictures/zoo/bad.svg", "<g id='a' data-box='0 0 9 9' data-embed='dog'/>", "named dog"},
        {"pictures/zoo/bad.svg", "<g id='a' data-box='0 0 9 9' data-embed='a'/>", "embeds itself"},
        {"pictures/zoo/bad.svg", "<g id='a' data-box='0 0 9 9' data-group='two words'/>", "no name for a group"},
        {"puppets/zoo/bad.svg", "<g id='tail'><circle r='9'/></g>", "tail has no data-pivot"},
        {"puppets/zoo/bad.svg", "<g id='body' data-pivot='0 0' data-anchor='0.5 0'><circle r='9'/></g>", "would cut"},
    };
    // This sheet stays for all cases and owns the name that the second case uses again.
    draw("pictures/menu/icons.svg", square("icon", 10));
    for (const auto& [file, markup, complaint] : faults) {
        draw(file, markup);
        EXPECT_THAT([this] { bake(); },
                    testing::ThrowsMessage<SourceError>(AllOf(HasSubstr(file), HasSubstr(complaint))));
        // A sheet left in pictures/ would still fail the bake when the cases move on to puppets/,
        // and hide their own complaints.
        fs::remove(folder + "/art/" + file);
    }
}

} // namespace
} // namespace verdantia::bake
