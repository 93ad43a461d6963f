// The hot-dog stand and the clown. Their windows are played in the scenarios.
#include "game/actors/Clown.h"
#include "game/actors/HotdogStand.h"
#include "game/zoo/MainLayer.h"
#include "support/GameTest.h"

namespace verdantia {
namespace {

using BoostersTest = GameTest;

TEST_F(BoostersTest, ABoostThatEndsInAnotherModeLeavesTheStandHidden) {
    play("include fixtures/after-tutorial.txt\nstage HotdogStandActivatedRemainingTime float 5\nrelaunch");
    const HotdogStand& stand = *zoo().ZooHotdogStand;
    game.Wait(0.5);
    EXPECT_FALSE(stand.CanActivateOrExtend()) << "still popping in";
    play("until \"X4\" 2\nuntil \"1m\" 1");

    zoo().SetGameMode(Mode::Spawning);
    game.Wait(5);
    EXPECT_FALSE(zoo().IsServingHotdog());
    EXPECT_EQ(stand.GetState(), HotdogStand::State::Hidden);

    zoo().SetGameMode(Mode::Normal);
    play("wait 1.5\nexpect no \"X4\"");
    EXPECT_EQ(stand.GetState(), HotdogStand::State::Idle);
}

TEST_F(BoostersTest, TheClownsCashSurvivesAQuitAndIsPaidOnce) {
    play("include fixtures/after-tutorial.txt\nrelaunch\nwait 1");
    ASSERT_TRUE(zoo().ZooClown->CanActivate());
    zoo().CollectCashForZooParty(BigNumber(700));
    EXPECT_FALSE(zoo().ZooClown->CanActivate());

    for (int launch = 0; launch < 2; ++launch) {
        game.Relaunch();
        EXPECT_EQ(saved("Cash"), "5700");
        EXPECT_EQ(saved("clown_cashonstack"), "0");
    }
}

} // namespace
} // namespace verdantia
