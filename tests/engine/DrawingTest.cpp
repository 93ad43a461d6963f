/*
 * Builds small scenes, draws them and compares pixels of the captured frame with colours worked
 * out by hand. Further tests check the texture memory, the log and the sizes that labels and views
 * report. Scene coordinates run upwards from the lower left, while pictures and windows count
 * downwards from the top, so many of the points tell a flipped axis from a right one. Blocks are
 * 200 by 200 and centred on their position unless a test moves the anchor.
 */
#include "engine/render/PictureCache.h"
#include "engine/render/View.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/ShapeNode.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/TrueTypeLabel.h"
#include "support/EngineTest.h"

namespace verdantia {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

class Drawing : public EngineTest {
protected:
    static Sprite* addBlock(Node* parent, Vec2 centre, Color color, int z = 0) {
        Sprite* block = parent->addChild(make<Sprite>("empty_texture.png"), z);
        block->setTextureRect({0, 0, 200, 200});
        block->setPosition(centre);
        block->setColor(color);
        return block;
    }

    /// The box around everything that is not black.
    Rect inked() {
        const Image shot = engine->captureScreen();
        // In an all-black frame `low` keeps its huge start, and the box comes out with a negative
        // size, which counts as empty. The frame is sampled every 1.5 units, so an edge may be off
        // by about that much.
        Vec2 low{1e6, 1e6}, high;
        for (float y = 0; y < screenSize().height; y += 1.5f)
            for (float x = 0; x < screenSize().width; x += 1.5f) {
                if (colorAt(shot, {x, y}) == kBlack) continue;
                low = {std::min(low.x, x), std::min(low.y, y)};
                high = {std::max(high.x, x), std::max(high.y, y)};
            }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    /// The channels of the frame that differ from the picture's file, which it shows at full size from the top left.
    int differencesFrom(const std::string& file) {
        const Image shot = engine->captureScreen();
        const Image expected = Image::load(engine->files().resolve(file)).value();
        // Differences of up to 2 are let through as rounding. The loop runs over the frame, so the
        // picture has to be at least as large.
        int different = 0;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x)
                for (int channel = 0; channel < 3; ++channel)
                    different += std::abs(shot.pixel(x, y)[channel] - expected.pixel(x, y)[channel]) > 2;
        return different;
    }

    std::size_t textureBytes() const { return engine->stats().textureBytes; }
};

TEST_F(Drawing, FollowsOrderAnchorTintAndOpacityInOneBatch) {
    Sprite* red = addBlock(scene, {300, 300}, kRed, 2);
    addBlock(scene, {400, 300}, kGreen, 1);
    // A child's position counts from its parent's lower left corner, here (200, 200), so the blue
    // centre is (200, 300). With z -1 it lies behind its parent: red shows at x 250, blue at 150.
    addBlock(red, {0, 100}, kBlue, -1);
    // Anchored by its top left corner, this block covers x 1000 to 1200 and y 800 to 1000. The
    // points are taken just inside two corners and just outside one.
    addBlock(scene, {1000, 1000}, kWhite)->setAnchor({0, 1});
    addBlock(scene, {1500, 300}, kWhite)->setOpacity(128);
    addBlock(scene, {1800, 300}, kWhite)->setVisible(false);

    const Image shot = engine->captureScreen();
    const std::pair<Vec2, Color> expected[] = {
        {{350, 300}, kRed},    {{450, 300}, kGreen},  {{250, 300}, kRed},
        {{150, 300}, kBlue},   {{1003, 997}, kWhite}, {{1197, 803}, kWhite},
        {{990, 1010}, kBlack}, {{1800, 300}, kBlack}, {{1500, 300}, {128, 128, 128}}};
    for (const auto& [point, color] : expected) EXPECT_EQ(colorAt(shot, point), color) << point.x;
    // Tint, opacity and order must not split the batch.
    EXPECT_EQ(engine->stats().drawCalls, 1);
}

TEST_F(Drawing, ClipsUnderAMovedParentAndNotAfterwards) {
    Node* parent = scene->addChild(make<Node>());
    parent->setPosition({1000, 500});
    ClipNode* clip = parent->addChild(make<ClipNode>());
    // The region moves with the parent and covers x 1000 to 1500 and y 450 to 950. Of the red
    // block, which spans 900 to 1100 and 400 to 600, the left half and the lowest 50 units are cut
    // away.
    clip->setClipRegion({0, -50, 500, 500});
    addBlock(clip, {0, 0}, kRed);
    // Drawn after the clipped node and far outside its region, so it would vanish if the clipping
    // were left on.
    addBlock(scene, {200, 200}, kGreen, 1);

    const Image shot = engine->captureScreen();
    EXPECT_EQ(colorAt(shot, {1050, 500}), kRed);
    EXPECT_EQ(colorAt(shot, {950, 500}), kBlack);
    EXPECT_EQ(colorAt(shot, {1050, 420}), kBlack);
    EXPECT_EQ(colorAt(shot, {200, 200}), kGreen);
}

TEST_F(Drawing, ALooseFileIsSizedByTheContentScaleAndCutFromItsTopLeft) {
    Image image{100, 100, 3};
    for (int i = 0; i < 100 * 100; ++i) {
        // The first 50 rows, the upper half, are red.
        const Color color = i < 50 * 100 ? kRed : kBlue;
        image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b});
    }
    const std::string path = folder.path() + "flag.png";
    ASSERT_TRUE(image.savePng(path));
    // At a content scale of 0.5, 100 pixels become 200 units.
    engine->view().setContentScale(0.5f);

    Sprite* sprite = scene->addChild(make<Sprite>());
    sprite->setPosition({500, 500});
    engine->pictures().loadAsync(path, [&](const Picture* picture) { sprite->setPicture(picture); });
    // The callback comes with the next frame, not during the call. It uses `sprite` by reference,
    // so the variable has to last until then.
    EXPECT_EQ(sprite->picture(), nullptr);
    frame();
    EXPECT_EQ(sprite->contentSize(), (Size{200, 200}));
    EXPECT_EQ(colorAt(engine->captureScreen(), {500, 550}), kRed);

    // The cut counts in units from the top: 110 is pixel row 55, in the blue half. The 90 units
    // that are left are centred again and reach up to 545. Uncut, the point at 530 would be red.
    sprite->setTextureRect({0, 110, 200, 90});
    EXPECT_EQ(colorAt(engine->captureScreen(), {500, 530}), kBlue);
}

TEST_F(Drawing, APageLooksTheSameAsItsFileAtFullSizeAndWhenSmallAndAfterItWasUnloaded) {
    engine->view().setDesignResolution({1280, 800});
    const Picture* picture = engine->pictures().get("main_background.png");
    Sprite* sprite = scene->addChild(make<Sprite>(picture));
    sprite->setAnchor({0, 1});
    sprite->setPosition({0, 800});
    // The second round draws after the unload, so the page has to load itself again and look the
    // same.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(differencesFrom("main_background.qoi"), 0);
        engine->pictures().unloadPages(Texture::Unload::Always);
        EXPECT_EQ(engine->stats().textureBytes, 0u);
    }

    sprite->setPicture("ui_main_window.png");
    sprite->setAnchor({0.5f, 0.5f});
    // The half unit puts the sprite's centre in the middle of the unit that begins at (600, 400).
    // That keeps the sampled point on the window when it has shrunk to a hundredth of its size.
    sprite->setPosition({600.5f, 400.5f});
    const Color large = colorAt(engine->captureScreen(), {600, 400});
    for (const float scale : {0.3f, 0.05f, 0.01f}) {
        sprite->setScale(scale);
        EXPECT_NEAR(colorAt(engine->captureScreen(), {600, 400}).b, large.b, 20) << scale;
    }
}

TEST_F(Drawing, APageUnloadedToTheSparesLendsItsMemoryToAPageOfItsSizeInTheNextFrameOnly) {
    engine->view().setDesignResolution({1280, 800});
    Sprite* sprite = scene->addChild(make<Sprite>("loading.png"));
    sprite->setAnchor({0, 1});
    sprite->setPosition({0, 800});
    engine->captureScreen();
    const std::size_t background = textureBytes();

    engine->pictures().unloadPages(Texture::Unload::ToSpares);
    EXPECT_EQ(textureBytes(), background);
    sprite->setPicture("main_background.png");
    // Asking for the name loads the page at once, before a frame ends. After a frame the count
    // would prove nothing, because an unused spare would be gone by then and a newly made page
    // would give the same number.
    sprite->picture()->texture->glName();
    EXPECT_EQ(textureBytes(), background) << "one page's memory, filled anew";
    EXPECT_EQ(differencesFrom("main_background.qoi"), 0);

    // The background's page becomes a spare again, but the window's page has another size and
    // cannot use it.
    engine->pictures().unloadPages(Texture::Unload::ToSpares);
    sprite->setPicture("ui_main_window.png");
    engine->captureScreen();
    const std::size_t window = textureBytes();
    // Unloading everything and drawing again gives the bytes of the window's page alone. If the
    // spare had outlived its frame, `window` would be larger.
    engine->pictures().unloadPages(Texture::Unload::Always);
    engine->captureScreen();
    EXPECT_EQ(textureBytes(), window) << "the spare that fitted no page went with the frame";
}

TEST_F(Drawing, AMissingOrUndecodablePictureIsReportedOnceAndDrawsNothing) {
    const std::string broken = folder.path() + "broken.png";
    writeFile(broken, "\x89PNG but not really");
    // Asking whether a picture exists is no use of it and must not be logged.
    EXPECT_FALSE(engine->assetExists("nowhere.png"));
    EXPECT_TRUE(log.empty());

    // The broken file exists and begins like a PNG, so it gets as far as the decoder. Three
    // sprites make two reports, as the repeated name counts once.
    for (const std::string name : {"nowhere.png", "nowhere.png", broken.c_str()}) scene->addChild(make<Sprite>(name));
    EXPECT_EQ(engine->files().missing(), (std::vector<std::string>{"nowhere.png", broken}));
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(inked().isEmpty());
}

TEST_F(Drawing, ALabelWrapsBetweenWordsAndStaysInsideItsBox) {
    Label* label = scene->addChild(make<Label>("Welcome to"));
    const Size twoWords = label->contentSize();
    label->setText("Welcome to your zoo\nnow");
    // The limit fits "Welcome to" but no third word. "your zoo" is the second line, and the line
    // break forces "now" onto a third.
    label->setMaxLineWidth(twoWords.width + 1);
    label->setLineSpacing(-10);
    label->setAlignment(TextAlign::Centre);
    label->setPosition({1000, 600});
    EXPECT_EQ(label->lineCount(), 3);
    // Two gaps of -10 lie between three lines, hence the 20 taken off the height.
    EXPECT_EQ(label->contentSize(), (Size{twoWords.width, 3 * twoWords.height - 20}));

    const Rect ink = inked();
    EXPECT_NEAR(ink.centre().x, 1000, 5);
    EXPECT_NEAR(ink.width, twoWords.width, 12);
    EXPECT_GT(ink.y, label->worldBox().y);
    EXPECT_LT(ink.top(), label->worldBox().top());
    EXPECT_GT(ink.height, 2 * twoWords.height - 20);
}

TEST_F(Drawing, ATrueTypeLabelDrawsAnyBytes) {
    auto* label = scene->addChild(make<TrueTypeLabel>("", "DejaVuSans-Bold.ttf", 40));
    label->setPosition({1000, 600});
    EXPECT_TRUE(inked().isEmpty());
    // The second text has a zero byte, a byte that UTF-8 does not allow and a sequence that is cut
    // short. Its length is given because the zero would otherwise end it. The third is far too
    // long for the screen, and the reported width must still match what is drawn.
    for (const std::string& text :
         {std::string("Zo\u00eb \u0416"), std::string("\0\xff\xe2\x82\n", 5), std::string(50'000, 'i')}) {
        label->setText(text);
        EXPECT_NEAR(inked().width, label->contentSize().width, 12);
    }
}

TEST_F(Drawing, AStreakTrailsItsPositionsAndFadesAndShapesStay) {
    auto* streak = scene->addChild(make<MotionStreak>(0.4f, 2, 20, kWhite, "streak.png"));
    // The streak is moved five times without a frame in between, and still has to pass through the
    // points on the way.
    for (float x = 100; x <= 500; x += 100) streak->setPosition({x, 300});
    ShapeNode* shapes = scene->addChild(make<ShapeNode>());
    shapes->addSolidCircle({1000, 1000}, 50, {0, 1, 0, 1});
    EXPECT_GT(colorAt(engine->captureScreen(), {300, 300}).r, 100);

    // Longer than the 0.4 seconds that the trail lasts.
    wait(0.5);
    const Image shot = engine->captureScreen();
    EXPECT_EQ(colorAt(shot, {300, 300}), kBlack);
    // The point is about 42 from the centre, inside the radius of 50.
    EXPECT_EQ(colorAt(shot, {1030, 1030}), kGreen);
}

TEST(Views, HoldTheirShapeBetweenWideAndSquareAndLetterboxTheRest) {
    // The window is wider than 16:9, so the view stops at that shape: 900 high makes 1600 wide,
    // with bars of (3000 - 1600) / 2 = 700. In design units that is 2048 by 1152.
    View wide("", 3000, 900, true);
    wide.setDesignResolution({2048, 1536});
    EXPECT_EQ(wide.designSize(), (Size{2048, 1152}));
    EXPECT_EQ(wide.viewport().x, 700);
    // The window's y runs down and the design's runs up, so the top left of the picture is (0,
    // 1152).
    EXPECT_EQ(wide.toDesign({700, 0}), (Vec2{0, 1152}));

    // The square window is held at 4:3, 1024 by 768, with bars of 128 above and below. The
    // picture's lower edge is thus at 128 + 768 = 896.
    View tall("", 1024, 1024, true);
    tall.setDesignResolution({2048, 1536});
    EXPECT_EQ(tall.designSize(), (Size{2048, 1536}));
    EXPECT_EQ(tall.toDesign({1024, 896}), (Vec2{2048, 0}));
}

} // namespace
} // namespace verdantia
