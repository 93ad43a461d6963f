// The pooled effects and what their arrivals credit, in the running game.
#include "game/actors/CoinCounterScreen.h"
#include "game/actors/Drops.h"
#include "game/actors/HUDCollector.h"
#include "game/actors/Heart.h"
#include "game/actors/ItemCollect.h"
#include "game/actors/WildlifeToken.h"
#include "game/zoo/MainLayer.h"
#include "support/GameTest.h"

namespace verdantia {
namespace {

// The fixture starts each test in a settled zoo one second after its launch. Effects are found
// again through the zoo's children, because the spawn methods are used here without a returned
// pointer.
class EffectsTest : public GameTest {
protected:
    /// The plot has no animals, so that nothing but the test starts an effect.
    EffectsTest() {
        play("include fixtures/after-tutorial.txt\nstage AnimalPlot0_NumberOfAnimals 0\nrelaunch\nwait 1");
    }

    // Gives the first direct child of the type, or null. Grandchildren are not searched, so pass
    // the very node that the effect was attached to.
    template <class Effect>
    static Effect* find(const Node& parent) {
        for (Node* child : parent.children()) {
            if (auto* effect = dynamic_cast<Effect*>(child)) return effect;
        }
        return nullptr;
    }

    /// An empty node that goes with the zoo, for effects that take a parent.
    Node* addWindow() { return zoo().addChild(make<Node>()); }

    // Starts fourteen effects, all of them direct children of the zoo. The pool test counts on
    // that number, so a kind added here has to be added to its sum too.
    void spawnOneOfEach() {
        MainLayer& z = zoo();
        const Vec2 from{500, 500}, to{900, 900};
        z.SpawnItemCollect(&z, from, "+1", "icon_gem.png");
        z.SpawnCashCollector(from, to, true);
        z.SpawnStarCollector(from, to, 1);
        z.SpawnWildlifeTokenCollector(from, to);
        z.SpawnMythicalCoinCollector(from, to, &z, 1);
        z.SpawnFossilCoinCollector(from, to, &z, 1);
        z.OnSpawnWarPointsCollector(from);
        z.SpawnHeart(0);
        z.SpawnMusicIcon();
        z.SpawnPawbox();
        z.SpawnWildlifeToken(0, 1);
        // A token stays on the ground until it is collected, so without this flag it would still
        // be a child of the zoo after the test's wait.
        z.ActiveWildlifeTokens().back()->trashRequested = true;
        z.SpawnCashDrop(from, 70, 400, 1);
        z.SpawnConfettiDrop(from, 70, 400, 1, nullptr);
        z.SpawnStarDrop(from, 70, 400, 1);
    }
};

TEST_F(EffectsTest, EveryKindLeavesTheZooWhenDoneAndAWarmPoolCreatesNothing) {
    // Puts the next visitor far beyond the waits of this test, since a visitor who walked in would
    // change the counts of children and objects.
    zoo().VisitorSpawnTimer = 1000;
    const std::size_t children = zoo().children().size();
    spawnOneOfEach();
    EXPECT_EQ(zoo().children().size(), children + 14);
    game.Wait(6);
    EXPECT_EQ(zoo().children().size(), children);

    // The first round has filled the pools, so from here one object created instead of reused
    // raises the count. The last check also notices a pool that frees or adds objects when its
    // effects end.
    const int objects = RefCounted::liveCount();
    spawnOneOfEach();
    EXPECT_EQ(RefCounted::liveCount(), objects);
    game.Wait(6);
    EXPECT_EQ(RefCounted::liveCount(), objects);
}

TEST_F(EffectsTest, AReusedEffectShowsNothingOfItsLastRun) {
    Node* window = addWindow();
    zoo().SpawnHeartForMsgWnd(window, {100, 100});
    zoo().SpawnItemCollect(&zoo(), {500, 500}, "+12345", "icon_spin.png", {.scale = 2, .rate = 2, .spread = 40});
    Heart* heart = find<Heart>(*window);
    // Long enough for the first heart to finish and go back to its pool.
    game.Wait(1.1);

    zoo().SpawnHeartForMsgWnd(window, {100, 100});
    // Getting the same object back is what gives the next two checks their meaning: a newly made
    // heart would pass them even if reuse reset nothing.
    ASSERT_EQ(find<Heart>(*window), heart);
    EXPECT_EQ(heart->children()[0]->opacity(), kOpaque);
    EXPECT_FLOAT_EQ(heart->children()[0]->scale(), 0.9f);

    // Every option that the first run changed is left at its default here, and the icon name is
    // empty, so anything still scaled, spread or pictured comes from the last run.
    zoo().SpawnItemCollect(window, {500, 500}, "+7", "", {.durationScale = 2});
    ItemCollect* text = find<ItemCollect>(*window);
    play("wait 2.9\nexpect no picture icon_spin.png");
    EXPECT_EQ(text->opacity(), kOpaque);
    EXPECT_NEAR(text->position().distanceTo({500, 848}), 0, 0.1);
    // Without an icon the label is centred on the effect's own x of 500. Room still kept for the
    // earlier icon would push it aside.
    EXPECT_NEAR(text->children()[0]->worldBox().centre().x, 500, 0.01);
    play("wait 1\nexpect \"+7\"\nwait 0.2\nexpect no \"+7\"");
}

TEST_F(EffectsTest, ADropThrownAtAngleZeroGoesStraightUpAndFadesOnItsGroundLine) {
    Node* window = addWindow();
    zoo().SpawnConfettiDrop({500, 500}, 0, 300, 1, window);
    const Node* scrap = window->children().at(0);
    game.Wait(0.1);
    EXPECT_GT(scrap->position().y, 520);
    // Fading starts only on landing, so in the first frame with less than full opacity the scrap
    // must already lie on its line at y 300, with x still the 500 it was thrown from.
    ASSERT_TRUE(game.WaitUntil([scrap] { return scrap->opacity() < kOpaque; }, 2));
    EXPECT_EQ(scrap->position(), (Vec2{500, 300}));
    game.Wait(0.5);
    EXPECT_TRUE(window->children().empty());
}

TEST_F(EffectsTest, ATokenBouncesOnceAndLiesOnItsGroundLine) {
    zoo().SpawnWildlifeToken(8, 5);
    const WildlifeToken* token = zoo().ActiveWildlifeTokens().at(0);
    const float ground = MainLayer::GetAnimalPlotPosition(8).y - 40;
    // The exact comparison works because landing sets the height to the ground line itself; a
    // token that merely fell past the line would hardly ever equal it.
    ASSERT_TRUE(game.WaitUntil([&] { return token->GetPositionY() == ground; }, 2));
    game.Wait(0.4);
    // This is the one bounce: 0.4 seconds after touching down the token is over 60 above its line.
    // After that it must come to rest without turning.
    EXPECT_GT(token->GetPositionY(), ground + 60);
    game.Wait(10);
    EXPECT_EQ(token->GetPositionY(), ground);
    EXPECT_EQ(token->GetRotationSpeed(), 0);
    EXPECT_EQ(token->GetBaseSprite()->zOrder(), 4);
}

TEST_F(EffectsTest, CurvedCashArcsOverTheHigherEnd) {
    zoo().SpawnCashCollector({400, 500}, {800, 500}, true);
    game.Wait(0.25);
    // The ends are 400 and 800 at the same height of 500, so the top of the arc is halfway at x
    // 600, here 300 above both.
    EXPECT_NEAR(find<CashCollector>(zoo())->position().distanceTo({600, 800}), 0, 1);
}

TEST_F(EffectsTest, StarsCountOnArrivalAndRaiseAtMostOneLevel) {
    const int gems = zoo().Gems;
    zoo().SpawnStarCollector({500, 500}, {100, 1200}, 499);
    // The credit has to fall between 0.45 and 0.55 seconds, when the star arrives, and not at the
    // spawn.
    game.Wait(0.45);
    EXPECT_EQ(zoo().PlayerLevelCounter, 0);
    game.Wait(0.1);
    EXPECT_EQ(zoo().PlayerLevelCounter, 499);

    // With 499 already counted, 9000 more give one level and one gem. The surplus is dropped
    // rather than carried over, so the counter ends at 0.
    zoo().SpawnStarCollector({500, 500}, {100, 1200}, 9000);
    play("until \"LEVEL UP!\" 0.6");
    EXPECT_EQ(zoo().PlayerLevel, 1);
    EXPECT_EQ(zoo().PlayerLevelCounter, 0);
    EXPECT_EQ(zoo().Gems, gems + 1);
}

TEST_F(EffectsTest, TheLastTokenOfAReleaseShowsTheExactTotal) {
    MainLayer& z = zoo();
    // Two tokens of 50 make only 100 of the 101, so the last one has to show the full total and
    // not the sum of the steps.
    z.ReleaseTokens = 101;
    z.ReleaseTokensPerToken = 50;
    z.HUDTokenBubble->setVisible(true);
    z.SpawnWildlifeToken(0, 1);
    z.SpawnWildlifeToken(0, 2);
    for (const char* shown : {"+50", "+101"}) {
        // The flagged token must have left the list by the second pass, so that front() then gives
        // the other one.
        z.ActiveWildlifeTokens().front()->trashRequested = true;
        z.SpawnWildlifeTokenCollector({500, 500}, {900, 900});
        ASSERT_TRUE(game.WaitUntil([&z] { return !z.HasFlyingTokenCollectors(); }, 0.6));
        EXPECT_EQ(z.HUDTokenBubbleLabel->text(), shown);
    }
    // The bubble stays for about two seconds after the last landing: still there at 1.9, gone by
    // 2.1.
    game.Wait(1.9);
    EXPECT_TRUE(z.HUDTokenBubble->isVisible());
    game.Wait(0.2);
    EXPECT_FALSE(z.HUDTokenBubble->isVisible());
}

// The screens that fly coins pay them before the flight, so a landing only tells an open screen to count them.
TEST_F(EffectsTest, CoinsThatLandTellOnlyAnOpenScreenAndCreditNothing) {
    // Adds up what both kinds of coin report, so one pass gives 3 + 10 = 13.
    struct Screen : Node, CoinCounterScreen {
        void OnMythicalCoinCollected(int count) override { told += count; }
        void OnFossilCoinCollected(int count) override { told += count; }
        int told = 0;
    };
    Screen* screen = zoo().addChild(make<Screen>());
    for (bool staysOpen : {true, false}) {
        zoo().SpawnMythicalCoinCollector({500, 500}, {900, 900}, screen, 3);
        zoo().SpawnFossilCoinCollector({500, 500}, {900, 900}, screen, 10);
        // On the second pass the screen is hidden while the coins are in the air. The sum must
        // stay at 13, where a report to the hidden screen would make it 26.
        screen->setVisible(staysOpen);
        game.Wait(0.6);
        EXPECT_EQ(screen->told, 13);
    }
    EXPECT_EQ(zoo().MythicalCoins, 0);
    EXPECT_EQ(zoo().FossilCoins, 0);
}

} // namespace
} // namespace verdantia
