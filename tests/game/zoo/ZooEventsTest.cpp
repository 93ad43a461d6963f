/*
 * Drives the zoo's timed events in a running game: hot dogs, a party, stars and visitors with
 * gifts. The fixture script and a relaunch bring the same zoo to every test. A test then sets
 * fields of zoo() directly, lets game time pass with Wait, Away or Frame, and reads back the
 * fields or what is on the screen.
 */
#include "game/actors/Clown.h"
#include "game/actors/Visitor.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"
#include "support/GameTest.h"

namespace verdantia {
namespace {

class ZooEventsTest : public GameTest {
protected:
    ZooEventsTest() { play("include fixtures/after-tutorial.txt\nrelaunch"); }

    // Puts a visitor with a gift into slot 2 and lets two seconds pass, so that a test begins
    // after its arrival. The slot and the position must use the same index.
    Visitor& BringGift() {
        Visitor* visitor = zoo().Visitors[2] = zoo().addChild(make<Visitor>(), 0);
        visitor->Setup(0);
        visitor->setPosition(MainLayer::GetVisitorPlotPosition(2));
        visitor->Spawn(true);
        game.Wait(2);
        return *visitor;
    }
};

TEST_F(ZooEventsTest, HotdogsAddFourHoursUpToThirtyTwoAndRunDownOnTime) {
    // One serving of four hours would reach 34 hours, so this start makes the limit of 32 cut it.
    // Ten seconds later 32 hours less 10 s remain.
    zoo().HotdogStandActivatedRemainingTime = 30 * kSecondsPerHour;
    zoo().ServeHotdog();
    EXPECT_TRUE(zoo().ServeHotdogTimeMaxedOut);
    game.Wait(10);
    EXPECT_NEAR(zoo().HotdogStandActivatedRemainingTime, 32 * kSecondsPerHour - 10, 0.01);

    game.Away(kSecondsPerHour);
    game.Frame();
    EXPECT_FALSE(zoo().ServeHotdogTimeMaxedOut);
}

TEST_F(ZooEventsTest, APartyPaysFourTimesAndLeavesNoConfettiBehind) {
    game.Wait(0.1);
    zoo().ZooParty();
    game.Tap(MainLayer::GetAnimalPlotPosition(0));
    EXPECT_EQ(zoo().Cash, 5500);
    // These 1500 join the 5500 in hand when the clown is tapped, which gives the 7000 below.
    EXPECT_EQ(zoo().ZooClown->GetCashOnStack(), 1500);
    game.Wait(28.5);
    EXPECT_EQ(zoo().GameMode, Mode::Party);

    play("wait 4\nexpect \"Tap or swipe to collect!\"");
    EXPECT_EQ(play("nodes").find("pawbox_confetti"), std::string::npos);
    game.Tap(zoo().HUDClownCashTapArea->position());
    EXPECT_EQ(zoo().Cash, 7000);
    play("wait 1\nexpect no \"Tap or swipe to collect!\"");
}

TEST_F(ZooEventsTest, QueuedStarsAllArrive) {
    zoo().PlayerLevelCollectStarsRemaining = 5;
    game.Wait(1);
    EXPECT_EQ(zoo().PlayerLevelCounter, 5);
    EXPECT_EQ(zoo().PlayerLevelCollectStarsRemaining, 0);
}

TEST_F(ZooEventsTest, EveryGiftPaysExactlyOneThingThatThePlayerCanUse) {
    MainLayer& z = zoo();
    for (const int plots : {6, 8}) {
        z.AnimalPlotsUnlocked = plots;
        z.FirstSpinAndWinDone = plots == 8;
        const auto holdings = [&z] {
            return std::array<int64_t, 7>{static_cast<int64_t>(z.Cash.ToUint64()),
                                          z.Gems,
                                          z.UnclaimedPawboxCount,
                                          -z.GetFossilStonePartItemsCountToMax(),
                                          z.SpinAndWinSpinsCount,
                                          z.FossilCoins,
                                          z.MythicalCoins};
        };
        std::array<bool, 7> given{};
        for (int gift = 0; gift < 600; ++gift) {
            // Emptied before the first count of every round, so that the parts of up to 600 gifts
            // do not pile up.
            z.FossilStonePartItemsOnStack.fill(0);
            const auto before = holdings();
            z.OnVisitorGiftBoxOpen({});
            const auto after = holdings();

            int kinds = 0;
            // Compares for a difference only, so a holding that fell would count as a kind too.
            for (size_t i = 0; i < given.size(); ++i) {
                if (after[i] == before[i]) continue;
                given[i] = true;
                ++kinds;
            }
            ASSERT_EQ(kinds, 1);
            // 20 to 40 seconds of 500 a second
            const int64_t cash = after[0] - before[0];
            ASSERT_TRUE(cash == 0 || (cash >= 10000 && cash <= 20000)) << cash;
        }
        const bool late = plots == 8;
        // Compared whole: with six plots the last three kinds must never have come, and with eight
        // each kind must have come at least once.
        EXPECT_EQ(given, (std::array{true, true, true, true, late, late, late}));
    }
}

TEST_F(ZooEventsTest, AVisitorWaitsWhileItsGiftIsHeldAndThenLeavesNothingBehind) {
    Visitor& visitor = BringGift();
    // The gift is held for ten seconds in all, longer than the 9.5 s after which the visitor is
    // gone below. It would have left already if its time ran on while held.
    for (int attempt = 0; attempt < 10; ++attempt) {
        visitor.BeginCollectGift();
        game.Wait(1);
        visitor.AbortCollectGift();
    }
    EXPECT_TRUE(visitor.HasGift(false));
    EXPECT_EQ(visitor.GetState(), Visitor::State::Visible);

    play("wait 9.5\nexpect no picture visitor_gift_box.png");
    EXPECT_EQ(zoo().Visitors[2].get(), nullptr);
}

TEST_F(ZooEventsTest, APartyTakesAnUnopenedGiftAway) {
    Visitor& visitor = BringGift();
    visitor.BeginCollectGift();
    zoo().ZooParty();
    // The party has begun, so this second attempt must not start an opening.
    visitor.BeginCollectGift();
    EXPECT_FALSE(zoo().IsOpeningVisitorGiftBox());
    game.Wait(2);
    EXPECT_TRUE(visitor.HasGift(false));
}

} // namespace
} // namespace verdantia
