/*
 * Checks what the player sees and is paid when returning to the zoo, in the tutorial, by touch, on
 * the side strip and on the badges. A test begins with Start, which takes a fixture and optional
 * stage lines that change saved values before play. It then mixes script lines run by play with
 * direct calls on the layer. Many views follow a change only after a frame or a short wait, so the
 * waits belong to the checks.
 */
#include "framework/app/AppConfig.h"
#include "game/actors/Clown.h"
#include "game/zoo/SideHUDLayer.h"
#include "support/ZooViewTest.h"

namespace verdantia {
namespace {

using ZooTimeAway = ZooViewTest;
using ZooTutorial = ZooViewTest;
using ZooTouches = ZooViewTest;
using ZooSideStrip = ZooViewTest;
using ZooBadges = ZooViewTest;

/// Five lions pay 5.00 every 0.7 s; half a cycle in, no whole number of cycles ends on a boundary.
constexpr char kMidCycle[] = "stage AnimalPlot0_CashProductionTimeLeft double 0.85\n";

TEST_F(ZooTimeAway, TheBoostEndsWhereTheHotDogsRunOutAndDoublingPaysTheSameAgain) {
    MainLayer& z = Start("after-tutorial", kMidCycle);
    AnimalPlot& plot = *z.AnimalPlots[0];
    const BigNumber before = plot.CashOnStack;
    // Splits the 7700 s away into 700 s with the boost and 7000 s without. At 0.7 s a cycle that
    // is 1000 cycles of 500 paid four times, 2,000,000, and 10,000 plain cycles, 5,000,000, so
    // 7,000,000 in all.
    z.HotdogStandActivatedRemainingTime = 700;
    game.Away(7700);

    const BigNumber earned(1000 * 500 * 4 + 10000 * 500);
    EXPECT_EQ(z.IdleCashTotal, earned);
    EXPECT_FALSE(z.IsServingHotdog());
    EXPECT_EQ(OpenScreen(), ScreenId::WelcomeBack);

    EXPECT_TRUE(z.IsDoubleIdleCashAvailable());
    z.DoubleIdleCashDone();
    z.OnDoubleIdleCash();
    EXPECT_FALSE(z.IsDoubleIdleCashAvailable());
    // The 7,000,000 lies on the plot twice, once for the time away and once for the doubling, on
    // top of what was there before.
    EXPECT_EQ(plot.CashOnStack, before + earned * 2);
    CloseScreen();
    EXPECT_TRUE(plot.IdleCash.IsZero());
}

TEST_F(ZooTimeAway, TheWelcomeDoesNotInterruptWhatIsPaidForOrAnOutsideTask) {
    MainLayer& z = Start("late-zoo");
    // Goes away for ten minutes and tells whether the same window is in front on return. The
    // answer is taken before the windows are closed, and closing goes on until none is left, so
    // that the next case starts from the bare zoo.
    const auto survives = [&](ScreenId id) {
        game.Away(600);
        const bool kept = OpenScreen() == id;
        while (OpenScreen() != ScreenId::None) CloseScreen();
        return kept;
    };
    ASSERT_TRUE(z.OpenPawbox(false));
    EXPECT_TRUE(survives(ScreenId::OpenPawbox));
    // The result of the first season, as the second begins.
    z.warSeason = 2;
    z.lastSeasonPosition = 3;
    // The window with the result opens during a frame, so one must pass before the time away.
    game.Frame();
    EXPECT_TRUE(survives(ScreenId::WarSeasonEnded));
    for (ScreenId id : {ScreenId::SpinAndWin, ScreenId::MythicalMemoryGame}) {
        z.ShowOverlayMenu(id);
        EXPECT_TRUE(survives(id));
    }

    // A task excuses a single return. The first one shows no window at all, and the second is
    // welcomed as usual, which puts another window in front of PlayerLevel.
    z.OnExternalTaskBegin(true);
    EXPECT_TRUE(survives(ScreenId::None));
    z.ShowOverlayMenu(ScreenId::PlayerLevel);
    EXPECT_FALSE(survives(ScreenId::PlayerLevel)) << "the task ended with the return";
}

TEST_F(ZooTimeAway, TheAutosaveComesEveryMinuteEvenAfterTheClockWasSetBack) {
    MainLayer& z = Start("after-tutorial");
    z.Gems = 7;
    // Here expect reads the save and not the layer, which holds 7 from the start. Setting the
    // clock back by a day must not put the next save off by a day: the 8 has to be there within 61
    // s.
    play("wait 59\nexpect Gems \"\"\nwait 1\nexpect Gems 7\naway -86400");
    z.Gems = 8;
    play("wait 59\nexpect Gems 7\nwait 2\nexpect Gems 8");
}

TEST_F(ZooTimeAway, AClockSetBackBeforeTheStartOfPlayLeavesASaveThatReadsWhole) {
    Start("late-zoo");
    // The late zoo began 32 days before the clock; back 40 days, then on again, and back further than the save.
    play("away -3456000\nwait 1\nsave\nrelaunch 3456000\nwait 1\nsave\naway -4000000\nrelaunch\nwait 1");
    // A relaunch reports in the log what it could not take from a save, so neither text may turn
    // up after the two relaunches. The last step back, 4,000,000 s, is about 46 days, more than
    // the 40 of the first.
    EXPECT_FALSE(logged("was dropped"));
    EXPECT_FALSE(logged("not valid"));
}

TEST_F(ZooTutorial, TheHandLeadsOutOfSpawnModeOnceTheCashIsSpent) {
    MainLayer& z = Start("first-lion", "stage CurrentTutorialStep 3\nstage Cash \"400\"");
    play("tap \"hud_spawn.png\"\nwait 0.5");
    // The hand has to be near the plot, within 100, and not exactly on it.
    EXPECT_LT(z.TutorialHand->position().distanceTo(MainLayer::GetAnimalPlotPosition(0)), 100);
    play("tap 538 230\nwait 0.5");
    EXPECT_TRUE(z.IsTutorialHandVisible());
    // With the 400 spent there is nothing more to do in this mode, so the hand must now point at
    // the way out.
    EXPECT_TRUE(z.HUDLeaveSpawn->boundingBox().contains(z.TutorialHand->position()));
}

TEST_F(ZooTutorial, TheMenuStepEndsOnlyWithTheAutomationBought) {
    MainLayer& z = Start("first-lion", "stage CurrentTutorialStep 6");
    z.SetGameMode(Mode::Spawning);
    z.AddCash(BigNumber(1'000'000));
    // AddCash is followed by this call, after which the game must have left the Spawning mode set
    // above.
    z.OnCashChanged();
    EXPECT_EQ(z.GameMode, Mode::Normal);
    play("wait 0.5\nexpect \"Automate plot #1!\"\nexpect no picture hud_spawn.png\ntap \"hud_menu.png\"");
    // The hand becomes a child of the open menu so that it can point inside it.
    EXPECT_EQ(z.TutorialHand->parent(), MainLayer::GetMenuScene().GetVisibleOverlayMenu());
    CloseScreen();
    EXPECT_EQ(z.CurrentTutorialStep, TutorialStep::AutomateFirstPlot);
    // The menu that held the hand has closed without a purchase. The hand must have outlived it
    // and show again in the zoo, since the step is not done.
    EXPECT_TRUE(z.TutorialHand->isShown());

    z.ShowMainMenu();
    ASSERT_TRUE(z.BuyPurchasable(&z.PlotCashUpgrades[0][0]));
    CloseScreen();
    play("wait 0.5\nexpect \"Serve hot dog\"\nexpect picture hud_spawn.png\nexpect picture hud_spinandwin.png");
}

TEST_F(ZooTutorial, AStepThatNeedsAVideoIsSkippedWithoutOne) {
    MainLayer& z = Start("after-tutorial", "stage CurrentTutorialStep 7");
    // Must come before the step is set up, because that is when a step without its video is passed
    // over.
    AppConfig::Instance().setEnableVideoAds(false);
    // Moves on from step 7 and lands on the step that is staged as 9 further down, so step 8 is
    // skipped.
    z.SetupTutorialStep(true);
    EXPECT_EQ(z.CurrentTutorialStep, TutorialStep::Collect100K);
    play("wait 1\nexpect \"Collect 100K cash!\"\nexpect picture hud_multiplayer.png");
}

TEST_F(ZooTutorial, OnlyALongStepsMessageFadesAndItIsBackOnReturn) {
    Start("after-tutorial", "stage CurrentTutorialStep 10");
    play("wait 20\nexpect \"there's a clown\"");
    // Starts afresh within the same test, so nothing from the first start may be used after it.
    // The clown's message was still there after 20 s, while this one is there at 14 s and gone at
    // 16 s.
    Start("after-tutorial", "stage CurrentTutorialStep 9");
    play("wait 14\nexpect \"Collect 100K\"\nwait 2\nexpect no \"Collect 100K\"");
    play("away 1\nwait 1\nexpect \"Collect 100K\"");
}

TEST_F(ZooTutorial, TheFirstTicketsWaitForThePartyThatEndsTheClownStep) {
    MainLayer& z = Start("after-tutorial", "stage CurrentTutorialStep 9\nstage VideoForGemsFirstTicketsDone 0\n"
                                           "stage VideoForGemsTickets 0");
    // Moves on from step 9 to the clown's step, the one that the party completes.
    z.SetupTutorialStep(true);
    ASSERT_EQ(z.CurrentTutorialStep, TutorialStep::ZooParty);
    z.ShowOverlayMenu(ScreenId::ZooParty);
    z.ZooParty();
    CloseScreen();
    // The step changes as soon as the party is given, but its message and the tickets are held
    // back. The script below allows up to 30 s for them to come.
    ASSERT_EQ(z.CurrentTutorialStep, TutorialStep::Collect20M);
    EXPECT_FALSE(z.VideoForGemsFirstTicketsDone);
    EXPECT_EQ(z.VideoForGemsTickets, 0);
    play("expect no \"Collect 20M cash!\"\nexpect no picture hud_menu.png\nuntil \"Collect 20M cash!\" 30");
    EXPECT_TRUE(z.VideoForGemsFirstTicketsDone);
    EXPECT_EQ(z.VideoForGemsTickets, 6);
}

TEST_F(ZooTouches, ASwipeCollectsFromAPlotOnceEachTimeItEnters) {
    MainLayer& z = Start("after-tutorial");
    const AnimalPlot& plot = *z.AnimalPlots[0];
    const Vec2 on = MainLayer::GetAnimalPlotPosition(0);
    const Vec2 off = on + Vec2{300, -100};
    // The finger goes down beside the plot, so the first collection comes from the move onto it
    // and not from the press.
    game.Press(off);
    game.Move(on);
    EXPECT_TRUE(plot.CashOnStack.IsZero());
    // Longer than one cycle of 0.7 s, so new cash lies on the plot while the finger rests there.
    // The small move that follows stays inside and must leave it.
    game.Wait(1);
    game.Move(on + Vec2{10, 0});
    EXPECT_FALSE(plot.CashOnStack.IsZero());
    game.Move(off);
    game.Move(on);
    game.Release();
    // Two entries give two stars, and the move within the plot gives none.
    EXPECT_EQ(z.PlayerLevelCollectStarsStackCur, 2);
}

TEST_F(ZooTouches, TheTapThatClosesAWindowDoesNotCostTheNextOne) {
    MainLayer& z = Start("after-tutorial");
    z.ShowMessageBox("TITLE", "text", ScreenId::None, kNoTab);
    // The first tap closes the box. Half a second later the next tap must already reach the zoo,
    // so whatever holds touches back after a window closes has to be over by then.
    play("wait 1\ntaptag 139\nexpect screen -1\nwait 0.5\ntap \"hud_spawn.png\"");
    EXPECT_EQ(z.GameMode, Mode::Spawning);
}

TEST_F(ZooTouches, APartysCashKeepsTheButtonsAwayUntilItIsCollected) {
    MainLayer& z = Start("after-tutorial");
    z.ZooParty();
    play("wait 1\ntap 538 264\nuntil \"Tap or swipe to collect!\" 30");
    // Taken before the taps, as the sum of cash in hand and cash on the clown. Collecting only
    // moves money from one to the other, so Cash must end at exactly this sum.
    const BigNumber total = z.Cash + z.ZooClown->GetCashOnStack();
    play("tap 1024 640\nwait 2.5\nexpect no picture hud_menu.png\ntap 1024 640\nexpect picture hud_menu.png");
    EXPECT_EQ(z.Cash, total);
    play("wait 1\nexpect no \"Tap or swipe to collect!\"");
}

TEST_F(ZooSideStrip, ButtonsComeAndGoWithTheirFeaturesAndCloseTheGap) {
    MainLayer& z = Start("late-zoo");
    const auto shows = [&](ButtonTag id) { return z.SideHUD->HasItem(id); };
    ASSERT_TRUE(shows(ButtonTag::FossilGame));
    // With every piece unlocked the fossil game has nothing left to give, and its button goes on
    // the next frame.
    for (auto& pieces : z.ExtinctAnimalPiecesUnlocked) pieces.set();
    game.Frame();
    EXPECT_FALSE(shows(ButtonTag::FossilGame));

    // The memory game has moved up into the middle of three.
    game.Tap(FromRight(70, 0));
    EXPECT_EQ(OpenScreen(), ScreenId::MythicalMemoryGame);
}

TEST_F(ZooSideStrip, TheWheelCountsDownToItsFreeSpin) {
    MainLayer& z = Start("after-tutorial");
    play("expect picture hud_icon_warning.png");
    // The texts fit a spin that is due in three minutes. After 2 s, 178 s are left and show as 3m.
    // After 149.5 s, 30.5 s are left and show as 30s. The last wait ends at 180.5 s, when the
    // warning is back and the label is gone.
    z.SetNextFreeSpinAndWinTime(false, true);
    play("wait 2\nexpect \"3m\"\nexpect no picture hud_icon_warning.png\nwait 147.5\nexpect \"30s\"");
    play("wait 31\nexpect picture hud_icon_warning.png\nexpect no picture hud_side_label.png");
}

TEST_F(ZooBadges, ThePawboxCountStaysOnItsBadgeAndOnlyALongOneShrinks) {
    MainLayer& z = Start("late-zoo");
    const auto show = [&](int count) {
        z.UnclaimedPawboxCount = count;
        z.OnUnclaimedPawboxesChanged();
        return z.HUDPawboxesCountLabel->scale();
    };
    // One and two digits keep the same scale, so only longer counts are shrunk to fit.
    EXPECT_EQ(show(7), show(45));
    for (int count : {7, 45, 320, 1234, 99999}) {
        show(count);
        const Rect badge = z.HUDPawboxesCountIcon->boundingBox();
        const Rect text = z.HUDPawboxesCountLabel->boundingBox();
        EXPECT_GE(text.x, badge.x) << count;
        EXPECT_LE(text.right(), badge.right()) << count;
    }
}

TEST_F(ZooBadges, TheWarRankAndItsChangeStayInTheirBubble) {
    MainLayer& z = Start("late-zoo");
    // Pairs of short and long ranks in both directions. From 1234567 to 999 the rank is short but
    // the change, 1,233,568, is long; from 999 to 1234567 both are long.
    const struct { int before, now; } kRanks[] = {{12, 9}, {12345, 10222}, {999, 1234567}, {1234567, 999}};
    for (const auto& [before, now] : kRanks) {
        z.MeWarRankPrev = before;
        z.MeWarRank = now;
        z.ShowMultiplayerRankMessage(false);
        game.Wait(1);
        const Rect bubble = z.HUDWarRankBubble->boundingBox();
        const std::initializer_list<const Node*> parts = {z.HUDWarRankLabel, z.HUDWarRankChangeLabel,
                                                          z.HUDWarRankArrow};
        for (const Node* part : parts) {
            EXPECT_GE(part->boundingBox().x, bubble.x) << before << " to " << now;
            EXPECT_LE(part->boundingBox().right(), bubble.right()) << before << " to " << now;
        }
        // The rank must end before the change begins, since both could lie inside the bubble and
        // still overlap.
        EXPECT_LE(z.HUDWarRankLabel->boundingBox().right(), z.HUDWarRankChangeLabel->boundingBox().x)
            << before << " to " << now;
    }
}

} // namespace
} // namespace verdantia
