// The fossil-stone screen's timings, which need a look at every frame. The tutorial's taps, the buying and the payment
// across launches are played in the scenarios.
#include "drive/ShownItems.h"
#include "framework/ui/Layout.h"
#include "framework/ui/MenuScene.h"
#include "game/rules/FieldVisitor.h"
#include "game/screens/minigames/FossilStoneAssembleLayer.h"
#include "game/screens/minigames/FossilStonePart.h"
#include "game/zoo/MainLayer.h"
#include "support/GameTest.h"

#include <algorithm>

namespace verdantia {
namespace {

constexpr double kFrame = 1 / 60.0;

class FossilStonesTest : public GameTest {
protected:
    /// Opens the screen on a stone with only the last slot empty, two of its parts added by the player.
    void SetUp() override {
        // Slots 0 to 3 are filled, so one part finishes the stone. The stack lacks one item and is
        // 3 seconds short of the 28800 it takes. About half of that passes in this script, which
        // leaves a test some 1.5 seconds to look before the refill.
        play("include fixtures/late-zoo.txt\n"
             "stage FossilStoneAssemblePartDonek0 1\nstage FossilStoneAssemblePartDonek1 1\n"
             "stage FossilStoneAssemblePartDonek2 1\nstage FossilStoneAssemblePartDonek3 1\n"
             "stage FossilStoneAssemblePartsUsed 2\nstage FossilStonePartItemsOnStack0 4\n"
             "stage FossilStonePartItemProgress0 float 28797\n"
             "relaunch\nwait 1\ntaptag 61\nwait 0.5");
    }

    // Read from the saved values. Even the largest count, 2000000000, fits the int that stoi
    // returns.
    int Score() { return std::stoi(saved("Score")); }

    static bool IsButtonDisabled(int tag) {
        // False also when no item with this tag is shown, so only an expected true proves that the
        // button is there.
        return std::ranges::any_of(ShownItems(), [tag](const ShownItem& item) {
            return item.tag == tag && item.ShowsPicture("btn1_disabled.png");
        });
    }
};

TEST_F(FossilStonesTest, EveryFrameOfACompletionHoldsEitherTheStoneToPayOrTheNextOne) {
    MainLayer& z = zoo();
    const int coins = z.FossilCoins;
    play("taptag 112");

    int frames = 0;
    int paidAt = -1;
    int scoreBefore = Score();
    // A flight of 40 frames and a wait of 36 put the payment near frame 76. The rest of the 240
    // frames watch that it is not paid a second time.
    for (; frames < 4 * 60; ++frames) {
        game.Frame();
        const bool paid = z.FossilCoins != coins;
        if (paid && paidAt < 0) {
            paidAt = frames;
            // The score before is that of the previous frame, so all 3 * 5 points must arrive in
            // the same frame as the coins.
            EXPECT_EQ(Score() - scoreBefore, 15);
        }
        scoreBefore = Score();
        if (paid) {
            EXPECT_EQ(z.FossilCoins, coins + 3);
            EXPECT_EQ(z.FossilStoneAssemblePartsUsed, 0);
            EXPECT_FALSE(z.IsFossilStoneAssembled());
        } else {
            EXPECT_EQ(z.FossilStoneAssemblePartsUsed, 3);
            EXPECT_TRUE(z.IsFossilStoneAssembled()) << "the part in the air is in its slot already";
        }
    }
    // The flight takes 2/3 s, then the stone waits 0.6 s.
    EXPECT_NEAR(paidAt * kFrame, 2 / 3.0 + 0.6, 2 * kFrame);
}

TEST_F(FossilStonesTest, AStoneOfAnEditedSavesCountOfPartsPaysNoMoreThanTheLargestCount) {
    MainLayer& z = zoo();
    // The tapped part raises the count to kMaxSavedCount. Added to the coins below, that would
    // make nearly 4000000000, more than an int holds, so the payment has to be limited before it
    // overflows.
    z.FossilStoneAssemblePartsUsed = kMaxSavedCount - 1;
    z.FossilCoins = kMaxSavedCount - 1;
    play("taptag 112\nuntil \"+2000000000\" 2");
    EXPECT_EQ(z.FossilCoins, kMaxSavedCount);
    EXPECT_EQ(Score(), kMaxSavedCount) << "five points for each part";
}

TEST_F(FossilStonesTest, TheNextStoneShowsOnlyOnceTheGlowIsOver) {
    const MainLayer& z = zoo();
    play("taptag 112\nuntil \"+3\" 2");
    const auto stonePartsShown = [] {
        int shown = 0;
        for (int part = 1; part <= 5; ++part)
            shown += IsPictureShown("ui_extinct_stone_part" + std::to_string(part) + ".png") ? 1 : 0;
        return shown;
    };
    // Counted from the +3, the glow is there at 0.2 s, the old stone is gone by 1.0, and the glow
    // still shows at 1.3 but not at 1.5, when the new stone is in view.
    game.Wait(0.2);
    EXPECT_TRUE(IsPictureShown("fx_readytocollect.png"));
    game.Wait(0.8);
    EXPECT_EQ(stonePartsShown(), 0) << "the paid stone has faded";
    game.Wait(0.3);
    EXPECT_TRUE(IsPictureShown("fx_readytocollect.png"));
    game.Wait(0.2);
    EXPECT_FALSE(IsPictureShown("fx_readytocollect.png"));
    EXPECT_EQ(stonePartsShown(), std::ranges::count(z.FossilStoneAssemblePartDone, true));
    // Keeps the comparison above from passing with zero on both sides.
    EXPECT_GE(stonePartsShown(), 1);
}

TEST_F(FossilStonesTest, AStackThatRefillsWhileShownCountsUpAndStopsOffering) {
    const auto risingItemShown = [] {
        return std::ranges::any_of(ShownItems(),
                                   [](const ShownItem& item) { return item.isLabel && item.text == "+1"; });
    };
    EXPECT_FALSE(IsButtonDisabled(113));
    EXPECT_FALSE(risingItemShown());
    // The 2 seconds outlast what is left of the refill, which brings the stack from 4 to its full
    // 5.
    game.Wait(2);
    EXPECT_EQ(zoo().FossilStonePartItemsOnStack[0], 5);
    EXPECT_TRUE(IsButtonDisabled(113));
    EXPECT_TRUE(risingItemShown());
}

TEST_F(FossilStonesTest, APartFliesOverTheMiddleOfItsPathAndLandsInTwoThirdsOfASecond) {
    auto* screen = MainLayer::GetMenuScene().GetMenuLayer<FossilStoneAssembleLayer>(ScreenId::FossilStoneAssemble);
    // The Ref keeps the part alive after the screen has let it go, so that its parent can still be
    // read.
    const Ref<FossilStonePart> part = make<FossilStonePart>();
    screen->addChild(part, 69);
    part->Setup(2, {400, 300}, {1400, 300});

    // Half of the flight: x is midway between 400 and 1400, y is 300 units above both ends, and
    // the part is drawn at 1.5 times its size.
    game.Wait(1 / 3.0);
    EXPECT_NEAR(part->position().x, 900, 1);
    EXPECT_NEAR(part->position().y, 300 + Units(300), 1);
    EXPECT_NEAR(part->scale(), 1.5f, 0.02f);
    EXPECT_EQ(part->parent(), screen);

    game.Wait(1 / 3.0 + kFrame);
    EXPECT_EQ(part->parent(), nullptr);
}

using FossilStoneTutorialTest = GameTest;

TEST_F(FossilStoneTutorialTest, ItsPromptComesASecondAfterEachTextAndPulsesOnceASecond) {
    play("include fixtures/late-zoo.txt\nstage FossilStoneAssembleTutorialDone 0\nrelaunch\nwait 1\ntaptag 61");
    const auto prompt = []() -> const Node* {
        for (const ShownItem& item : ShownItems()) {
            if (item.isLabel && item.ShowsText("TAP TO CONTINUE")) return item.node;
        }
        return nullptr;
    };
    for (int text = 0; text < 2; ++text) {
        // The tap took two of the frames.
        int frames = 2;
        for (; !prompt() && frames < 120; ++frames) game.Frame();
        EXPECT_NEAR(frames, 60, 2);

        int faintest = kOpaque;
        int brightestSince = 0;
        // 66 frames are a little more than one pulse of 60, so the lowest opacity is met wherever
        // the pulse stands at the start.
        for (int frame = 0; frame < 66; ++frame) {
            game.Frame();
            const int opacity = prompt()->opacity();
            // Compared with the old minimum before that is updated. For opacities 200, 130, 190
            // the reset at 130 forgets the 200 and the result is 190, so the check is on the rise
            // after the dip.
            if (opacity < faintest) brightestSince = 0;
            faintest = std::min(faintest, opacity);
            brightestSince = std::max(brightestSince, opacity);
        }
        EXPECT_NEAR(faintest, kOpaque / 2, 3);
        EXPECT_GE(brightestSince, kOpaque - 5);
        play("tap \"TAP TO CONTINUE\"");
    }
}

} // namespace
} // namespace verdantia
