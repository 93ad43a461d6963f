// The hot-dog stand, the clown and their windows. Watching and skipping their videos is played in the scenarios.
#include "game/actors/Clown.h"
#include "game/actors/HotdogStand.h"
#include "game/zoo/MainLayer.h"
#include "platform/Platform.h"
#include "support/GameTest.h"

namespace verdantia {
namespace {

using BoostersTest = GameTest;

// The staged 5 seconds of boost start counting at the launch, so the 5 second wait in Spawning
// mode outlasts what is left of them. The end has to hide the stand there, and only the return to
// Normal may bring it back, without the boost's X4.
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

    // 5700 is the clown's 700 on top of 5000. The second launch would show 6400 if the first had
    // paid the stack without clearing it in the save.
    for (int launch = 0; launch < 2; ++launch) {
        game.Relaunch();
        EXPECT_EQ(saved("Cash"), "5700");
        EXPECT_EQ(saved("clown_cashonstack"), "0");
    }
}

TEST_F(BoostersTest, AWindowsButtonWorksOnlyWhileAVideoIsReady) {
    play("include fixtures/after-tutorial.txt\nrelaunch\nopen 14\nwait 0.5");
    // A fresh network object has no video ready. Swapping keeps the game's own object alive in
    // otherNetwork, so the second swap puts the same one back.
    auto otherNetwork = std::make_unique<platform::Chartboost>();
    std::swap(platform::Platform::get().chartboost, otherNetwork);
    play("until \"No ads available.\" 0.1\ntaptag 79\nwait 1\nexpect screen 14");
    std::swap(platform::Platform::get().chartboost, otherNetwork);
    play("until \"Start the party!\" 0.1\ntaptag 79\nuntil \"Video stand-in\" 1");
}

TEST_F(BoostersTest, OnlyTheWindowThatTheTutorialAsksForLogsTheAnswer) {
    play("include fixtures/after-tutorial.txt\nstage CurrentTutorialStep 8\nrelaunch");
    // Window 14 is the party's and is answered first, so an answer logged without regard to the
    // tutorial step would show up as first_zooparty.
    play("open 14\nwait 0.5\ntaptag 139\nopen 12\nwait 0.5\ntaptag 139");
    EXPECT_TRUE(logged("first_hotdog"));
    EXPECT_FALSE(logged("first_zooparty"));
}

} // namespace
} // namespace verdantia
