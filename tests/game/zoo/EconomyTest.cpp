/*
 * Exercises the zoo's rules directly on its main layer: purchases, token bonuses, releases,
 * rewards, achievements, war points and friends. Each test loads a saved zoo through Start, sets
 * or stages the few values it needs, calls the rule and reads fields or the written save. Fields
 * assigned directly skip the notifications that the game's own calls send, so some tests call an
 * update or let a frame pass before they look.
 */
#include "framework/services/FacebookManager.h"
#include "game/rules/FieldVisitor.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"
#include "support/GameTest.h"

#include <fmt/core.h>

#include <functional>

namespace verdantia {
namespace {

class ZooEconomy : public GameTest {
protected:
    // Changes are staged after the fixture so that they win over it. The relaunch loads them, so a
    // layer taken from an earlier Start should not be used after this one.
    MainLayer& Start(const std::string& fixture, const std::string& changes = "") {
        play("include fixtures/" + fixture + ".txt\n" + changes + "\nrelaunch\nwait 0.5");
        return zoo();
    }

    uint64_t Progress(Achievement group) { return zoo().GetAchievementGroup(group).GetProgress().ToUint64(); }
};

TEST_F(ZooEconomy, APurchaseIsRefusedOneShortAndPaidExactly) {
    MainLayer& z = Start("after-tutorial");
    Upgrade* cash = &z.PlotCashUpgrades[0][1];
    Upgrade* tokens = &z.AllTokenUpgrades[0];
    Upgrade* skip = &z.GemUpgrades[1];
    // Each balance is one short of its price; the tokens and gems both stand at 9 against a price
    // of 10. A refusal must leave the balances alone, or the single units added below would not
    // suffice.
    z.Cash = cash->Price - 1;
    z.WildlifeTokens = 9;
    z.Gems = 9;
    for (Upgrade* upgrade : {cash, tokens, skip}) EXPECT_FALSE(z.BuyPurchasable(upgrade));
    EXPECT_EQ(z.score, 0);

    z.AddCash(1);
    z.AcquireTokens(BigNumber(1));
    z.AddGems(1, false);
    for (Upgrade* upgrade : {cash, tokens, skip}) EXPECT_TRUE(z.BuyPurchasable(upgrade));
    EXPECT_TRUE(z.Cash.IsZero() && z.WildlifeTokens.IsZero() && z.Gems == 0);
    // The time skip is paid for but not marked as bought, unlike the two upgrades.
    EXPECT_TRUE(cash->Bought && tokens->Bought && !skip->Bought);
    EXPECT_EQ(z.SeasonSpentWildlifeTokens, 10u);
    EXPECT_EQ(z.GetPurchasedUpgradesProductionMultiplier(0), 9u);
    EXPECT_EQ(z.score, 1 + 2 + 15 * 10);
    EXPECT_EQ(Progress(Achievement::SkipTime), 4u);

    // The skip's cash is paid out over the next frames, or at once by a save.
    const BigNumber skipped = z.AnimalPlots[0]->TimeSkipCash;
    EXPECT_FALSE(skipped.IsZero());
    // The purchases left no cash, so the saved amount is the skip's payout and nothing else.
    EXPECT_EQ(saved("Cash"), skipped.ToString());
}

// The total is the unspent tokens times the bonus per token. A million tokens give 2, 3 and then 4
// million as the bonus per token rises, and spending ten on an upgrade leaves 4 * 999'990. Each
// step changes one of the inputs, so a total kept from before would show.
TEST_F(ZooEconomy, TheTokenBonusFollowsEverythingItDependsOn) {
    MainLayer& z = Start("late-zoo");
    EXPECT_EQ(z.GetTokensTotalProfitsBonus(), 2'000'000u);

    // Reading the bonus per token first must not leave the total stale.
    z.BuyNextZooSpecialist(Specialist::TokenProfit);
    EXPECT_EQ(z.GetProfitsBonusPerToken(), 3);
    EXPECT_EQ(z.GetTokensTotalProfitsBonus(), 3'000'000u);
    EXPECT_EQ(z.Gems, 985);

    z.BuyPurchasable(&z.AllCashUpgrades[5]);
    EXPECT_EQ(z.GetProfitsBonusPerToken(), 4);
    EXPECT_EQ(z.GetTokensTotalProfitsBonus(), 4'000'000u);
    z.BuyPurchasable(&z.AllTokenUpgrades[0]);
    EXPECT_EQ(z.GetTokensTotalProfitsBonus(), 4u * 999'990);
}

TEST_F(ZooEconomy, CashOpensTheNextPlotButTheThirdWaitsForTheTutorial) {
    MainLayer& z = Start("after-tutorial");
    // Assigning Cash does not re-evaluate the plots, so the change is announced by hand.
    const auto stateWith = [&](uint64_t cash, int plot) {
        z.Cash = cash;
        z.OnCashChanged();
        return z.AnimalPlots[plot]->State;
    };
    EXPECT_EQ(stateWith(6000, 1), PlotState::NextToBuy);
    // Being next to buy is not kept: one unit below the price locks the plot again.
    EXPECT_EQ(stateWith(5999, 1), PlotState::Locked);

    // The second plot has to be owned before the third can come up at all, so that only the
    // tutorial step decides the two checks that follow.
    z.AnimalPlots[1]->State = PlotState::Bought;
    z.CurrentTutorialStep = TutorialStep::AutomateFirstPlot;
    EXPECT_EQ(stateWith(72000, 2), PlotState::Locked);
    z.CurrentTutorialStep = TutorialStep::ServeHotdog;
    EXPECT_EQ(stateWith(72000, 2), PlotState::NextToBuy);
}

TEST_F(ZooEconomy, AReleasePaysTheTokensDueSavesAndMakesThePlayerWaitADay) {
    MainLayer& z = Start("late-zoo", "stage LifetimeCash \"40000000000000000\"\nstage WildlifeTokens \"74\"");
    EXPECT_EQ(z.CalcReleaseAnimalsTokens(), 400u);
    EXPECT_TRUE(z.CanReleaseAnimals(true));

    z.ReleaseAnimals(false);
    // The 400 tokens due are added to the 74 unspent and to a lifetime total of 1000000. At 2 per
    // token, 474 tokens then give the bonus of 948 checked below.
    play("expect WildlifeTokens 474\nexpect LifetimeWildlifeTokens 1000400\nexpect Cash 0\nexpect SeasonCash 0\n"
         "expect Season 3\nexpect AchievementGroup2_Progress 1");
    EXPECT_FALSE(z.IsPurchasedAutomateProductionUpgrade(0));
    EXPECT_EQ(z.GetTokensTotalProfitsBonus(), 948u);
    EXPECT_EQ(z.GetNextReleaseAnimalsWaitTime(), 86400);

    // Moving the last release back a day makes the wait elapse, but the answer changes only once a
    // frame has passed.
    z.LastReleaseAnimalsTime -= 86400;
    EXPECT_FALSE(z.CanReleaseAnimals(false));
    game.Wait(0.1);
    EXPECT_TRUE(z.CanReleaseAnimals(false));
    z.CalcReleaseAnimalsTokens();
    // At this point false is accepted and true is refused, so the argument asks for more than the
    // end of the wait. In the new season nothing has been earned yet.
    EXPECT_FALSE(z.CanReleaseAnimals(true));
}

TEST_F(ZooEconomy, PawboxesAreChargedOnceAndKeptWhenNothingCanBeDrawn) {
    MainLayer& z = Start("after-tutorial", "stage ExchangeCashForPawboxCount 120");
    // The price at this count is 1e111, and the 7 left over shows that the subtraction is exact
    // through all 112 digits.
    z.Cash = BigNumber("1e111") + 7;
    z.ExchangeCashForPawbox();
    EXPECT_EQ(z.Cash, 7u);

    // With each slot below the daily reward slot at rank 5 there is nothing to draw, and the box
    // must be kept. Unlocking the daily reward animal gives the next attempt something to draw.
    for (int slot = 0; slot < kDailyRewardSlot; ++slot) z.SetAnimalRank(0, slot, 5);
    EXPECT_FALSE(z.OpenPawbox(false));
    EXPECT_EQ(z.UnclaimedPawboxCount, 1);
    z.UnlockAnimal(0, kDailyRewardSlot);
    EXPECT_TRUE(z.OpenPawbox(false));
    EXPECT_EQ(z.UnclaimedPawboxCount, 0);
}

// The cap is 2000000000, close to the largest 32-bit int of 2147483647. From one below it, adding
// 1 lands on the cap and 12345 passes it but still fits an int, while adding the cap itself would
// overflow a plain int sum.
TEST_F(ZooEconomy, ARewardOnTopOfAnEditedSavesCountStopsAtTheLargestCount) {
    MainLayer& z = Start("late-zoo");
    const struct {
        const char* key;
        // A reference to the zoo's own field, so setting it here edits the live count.
        int& count;
        std::function<void(int)> add;
    } counts[] = {
        {"Gems", z.Gems, [&](int amount) { z.AddGems(amount, true); }},
        {"FossilCoins", z.FossilCoins, [&](int amount) { z.AddFossilCoins(amount); }},
        {"MythicalCoins", z.MythicalCoins, [&](int amount) { z.AddMythicalCoins(amount); }},
        {"SpinAndWinSpinsCount", z.SpinAndWinSpinsCount, [&](int amount) { z.AcquireSpinAndWinSpins(amount); }},
        {"UnclaimedPawboxCount", z.UnclaimedPawboxCount, [&](int amount) { z.AcquirePawbox(amount, "test"); }},
    };
    for (const auto& [key, count, add] : counts) {
        for (const int amount : {1, 12345, kMaxSavedCount}) {
            count = kMaxSavedCount - 1;
            add(amount);
            EXPECT_EQ(count, kMaxSavedCount) << key << " + " << amount;
        }
        count = 40;
        add(2);
        EXPECT_EQ(count, 42) << key;
        count = kMaxSavedCount;
        add(kMaxSavedCount);
        EXPECT_EQ(saved(key), "2000000000") << key;
    }

    // However many the reward is, the stacks take only the parts that they have room for.
    z.FossilStonePartItemsOnStack.fill(0);
    z.AcquireFossilStonePartItems(kMaxSavedCount);
    EXPECT_EQ(z.GetFossilStonePartItemsCountToMax(), 0);
}

TEST_F(ZooEconomy, AnEventCountedOnTopOfAnEditedSavesCountStopsAtTheLargestCount) {
    MainLayer& z = Start("late-zoo", "stage RateGameLaunchCounter 2000000000");
    EXPECT_EQ(z.RateGameLaunchCounter, kMaxSavedCount) << "the launch counts itself";

    AnimalPlot& plot = *z.AnimalPlots[0];
    const struct {
        const char* name;
        int& count;
        std::function<void()> happen;
    } events[] = {
        {"a batch of stars", z.PlayerLevelCollectStarsRemaining,
         [&] {
             // One star short of a full stack, with cash waiting in the plot, so that this single
             // collection completes a batch.
             z.PlayerLevelCollectStarsStackCur = z.PlayerLevelCollectStarsStackMax - 1;
             plot.CashOnStack = 1;
             z.CollectCashBelowPoint({538, 220}); // in the first plot
         }},
        {"a first place", z.AwardWarTrophy1stCount, [&] { z.AddWarAward(1); }},
        {"a second place", z.AwardWarTrophy2ndCount, [&] { z.AddWarAward(2); }},
        {"a third place", z.AwardWarTrophy3rdCount, [&] { z.AddWarAward(3); }},
        {"a medal", z.AwardWarMedalCount, [&] { z.AddWarAward(10); }},
        {"a part of the stone", z.FossilStoneAssemblePartsUsed, [&] { z.UseFossilStonePartItem(0); }},
        {"an animal", plot.TotalAnimalsSpawned, [&] { plot.SpawnAnimals(1); }},
    };
    for (const auto& [name, count, happen] : events) {
        // Starting at the cap means that one unchecked increment would leave 2000000001.
        count = kMaxSavedCount;
        happen();
        EXPECT_EQ(count, kMaxSavedCount) << name;
    }
}

TEST_F(ZooEconomy, TheWheelPaysTheHoursOfCashThatASaveHoldsOwed) {
    // The save alone says that a prize is owed. The collect prompt has to appear after the launch
    // without any spin, and prize 0 with amount 5 is paid as five hours of cash.
    MainLayer& z = Start("late-zoo", "stage SpinAndWinPrizeOwed 0\nstage SpinAndWinPrizeOwedAmount 5");
    play("until \"Tap to collect reward\" 5");
    const BigNumber cashWithPrize = z.Cash + z.GetCashProductionPerTime(1) * (5 * kSecondsPerHour);
    play("taptag 80");
    EXPECT_EQ(z.Cash.ToString(), cashWithPrize.ToString());
}

TEST_F(ZooEconomy, OneDailyRewardADayForFourteenDaysAndThenTheNextTable) {
    // One emptied stack gives the stone part rewards somewhere to go; by the last day it is full
    // again.
    MainLayer& z = Start("late-zoo", "stage FossilStonePartItemsOnStack0 0");
    for (int day = 1; day <= 14; ++day) {
        // The two times lie at either end of the same date, so a claim depends on the calendar day
        // and not on hours elapsed.
        z.serverDate = fmt::format("2027-03-{:02} 00:00:01", day);
        const BigNumber cashBefore = z.Cash;
        EXPECT_TRUE(z.ClaimDailyReward()) << day;
        // Day 7 pays a full day of production and the others pay no cash. No frame runs between
        // the two readings, so ordinary income cannot blur the difference.
        EXPECT_EQ(z.Cash - cashBefore, z.GetCashProductionPerTime(day == 7 ? 86400 : 0)) << day;
        z.serverDate = fmt::format("2027-03-{:02} 23:59:59", day);
        EXPECT_FALSE(z.ClaimDailyReward()) << day;
    }
    EXPECT_EQ((std::array{z.Gems, z.UnclaimedPawboxCount, z.SpinAndWinSpinsCount, z.FossilCoins, z.MythicalCoins}),
              (std::array{1007, 14, 11, 515, 515}));
    EXPECT_EQ(z.GetFossilStonePartItemsCountToMax(), 0);
    EXPECT_EQ(z.GetAnimalRank(0, kDailyRewardSlot), 0);
    EXPECT_EQ(z.score, 140 * 105 + 2 * 5 + 500);

    EXPECT_TRUE(z.IsDailyRewardsValid());
    z.serverDate = "2027-03-15 00:00:00";
    // The first table is used up, and the switch to the next one happens in a frame, not in the
    // claim itself.
    EXPECT_FALSE(z.ClaimDailyReward());
    game.Wait(0.1);
    EXPECT_EQ(z.DailyRewardsCurIndex, 1);
    EXPECT_TRUE(z.ClaimDailyReward());
}

TEST_F(ZooEconomy, AnEmptyUnreadableOrEarlierDateGivesNoDailyReward) {
    MainLayer& z = Start("late-zoo");
    for (const char* lastClaim : {"", "2027-01-10 12:00:00"}) {
        z.DailyRewardsLastClaimDate = lastClaim;
        for (const char* today : {"", "soon", "not a date"}) {
            z.serverDate = today;
            // The claim is tried even though no reward is on offer, because the right side runs
            // when the left is false.
            EXPECT_FALSE(z.HasNewDailyReward() || z.ClaimDailyReward()) << today;
        }
    }
    // The last claim is still 2027-01-10 from the loop's final pass, so this date lies a day
    // before it.
    z.serverDate = "2027-01-09 12:00:00";
    EXPECT_FALSE(z.HasNewDailyReward() || z.ClaimDailyReward());

    // A damaged date of the last claim costs that day's reward, not every one to come.
    Start("late-zoo", "stage DailyRewardsLastClaimDate \"not a date\"");
    // The layer is fetched anew because Start has relaunched the game since z was taken.
    EXPECT_FALSE(zoo().HasNewDailyReward());
    play("away 86400\nwait 1");
    EXPECT_TRUE(zoo().HasNewDailyReward());
}

// Releases start from zero for each step: 34 are counted, but once the first reward is collected 5
// more give 20 percent of the second step and the surplus is gone. Plots keep their progress, so 6
// completes the second step as well, and setting a lower value does not reduce what was reported.
TEST_F(ZooEconomy, AchievementStepsRestartOrRunOn) {
    MainLayer& z = Start("after-tutorial");
    AchievementGroup& releases = z.GetAchievementGroup(Achievement::Releases);
    z.IncrementAchievement(Achievement::Releases, 4);
    EXPECT_FALSE(z.AchievementRewardReady);
    z.IncrementAchievement(Achievement::Releases, 30);
    EXPECT_TRUE(z.AchievementRewardReady);
    EXPECT_EQ(saved("AchievementGroup2_ReportedProgress2"), "0");
    releases.CollectReward(0);
    releases.Increment(5);
    EXPECT_EQ(releases.GetStepProgress(1), 20);

    AchievementGroup& plots = z.GetAchievementGroup(Achievement::Plots);
    plots.SetProgress(6);
    plots.CollectReward(0);
    EXPECT_TRUE(plots.IsStepCompleted(1));
    plots.SetProgress(1);
    EXPECT_EQ(saved("AchievementGroup0_ReportedProgress3"), "66");

    z.AddCash(BigNumber("1e14") - 1);
    // The percentage is cut, not rounded, so one unit short of the goal still shows 99.
    EXPECT_EQ(z.GetAchievementGroup(Achievement::Earnings).GetStepProgress(0), 99);
}

TEST_F(ZooEconomy, AnimalsPerPlotAndAvatarsAreRecounted) {
    MainLayer& z = Start("late-zoo", "stage AnimalPlot0_NumberOfAnimals 500\nstage AnimalPlot8_NumberOfAnimals 50");
    z.UpdateAnimalsPerPlotAchievement();
    // Progress is the average over nine plots, each counted up to the step's goal of 100. The 500
    // animals in the first plot count as 100, so eight full plots and one with 50 give 850 / 9,
    // cut to 94.
    EXPECT_EQ(Progress(Achievement::AnimalsPerPlot), 94u);

    z.UnlockAnimal(0, 3);
    z.UnlockAnimal(0, 2);
    for (int piece = 0; piece < 25; ++piece) z.UnlockNonRegularAnimalPiece(2, AnimalKind::Extinct, 0, piece);
    EXPECT_EQ(Progress(Achievement::Avatars), 2u);
    EXPECT_EQ(z.FossilCoins, 250);
}

TEST_F(ZooEconomy, AnimalsPerPlotCountTowardsTheFirstStepNotYetClaimed) {
    // The saved key counts steps from 1 while the calls count from 0, so this marks step 0 as
    // claimed and step 1 is the one being filled.
    std::string firstClaimed = "stage AchievementGroup9_RewardCollected1 1\n";
    for (int plot = 0; plot < kPlotCount; ++plot)
        firstClaimed += fmt::format("stage AnimalPlot{}_NumberOfAnimals 2000\n", plot);
    MainLayer& z = Start("late-zoo", firstClaimed);
    AchievementGroup& group = z.GetAchievementGroup(Achievement::AnimalsPerPlot);
    z.UpdateAnimalsPerPlotAchievement();
    EXPECT_EQ(Progress(Achievement::AnimalsPerPlot), 1000u);
    EXPECT_TRUE(group.IsRewardWaiting(1));
    EXPECT_TRUE(z.AchievementRewardReady);
    for (const auto& plot : z.AnimalPlots) plot->NumberOfAnimals = 1;
    z.UpdateAnimalsPerPlotAchievement();
    EXPECT_TRUE(group.IsRewardWaiting(1)) << "emptied plots take no reward back";

    // A crowded plot still does not make up for a smaller one.
    group.CollectReward(1);
    for (const auto& plot : z.AnimalPlots) plot->NumberOfAnimals = 3000;
    // Eight plots at 3000 and one at 300 average 24300 / 9 = 2700.
    z.AnimalPlots[8]->NumberOfAnimals = 300;
    z.UpdateAnimalsPerPlotAchievement();
    EXPECT_EQ(Progress(Achievement::AnimalsPerPlot), 2700u);
    z.AnimalPlots[8]->NumberOfAnimals = 3000;
    z.UpdateAnimalsPerPlotAchievement();
    EXPECT_TRUE(group.IsRewardWaiting(2));

    group.CollectReward(2);
    z.UpdateAnimalsPerPlotAchievement();
    EXPECT_EQ(Progress(Achievement::AnimalsPerPlot), 0u) << "a finished group is not fed";
}

// Each call takes a different route: 1 point without a name, 1230 counted for the war, 20 held as
// pending while a session is starting without a cookie, and 300 outside a season. The overall
// score takes them all, 1551.
TEST_F(ZooEconomy, PointsCountForTheWarOnlyWithANameAndASeason) {
    MainLayer& z = Start("after-tutorial");
    z.AddScore(1, false);
    z.playerName = "Ann";
    z.AddScore(1230, false);
    EXPECT_EQ(z.HUDMultiplayerWarScoreLabel->text(), "1.23K");
    z.cookie.clear();
    z.startingSession = true;
    z.AddScore(20, false);
    z.warSeason = MPServer::kNoSeason;
    z.AddScore(300, false);
    EXPECT_EQ((std::array{z.score, z.warScore, z.pendingWarScore}), (std::array{1551, 1230, 20}));

    // At most four digits are kept and the rest is cut, so 123456 reads 123.4K and not 123.5K.
    // Trailing zeros after the point are dropped.
    const std::pair<int, const char*> texts[] = {{999, "999"},        {1000, "1K"},      {1234, "1.234K"},
                                                 {12000, "12K"},      {100000, "100K"},  {123456, "123.4K"},
                                                 {1234567, "1.234M"}, {2000000000, "2B"}};
    for (const auto& [score, text] : texts) EXPECT_EQ(MainLayer::FormatScore(score), text);
}

TEST_F(ZooEconomy, TheRankBubbleShowsTheChangeSinceTheLastGoodReply) {
    MainLayer& z = Start("after-tutorial");
    const auto changeShownFor = [&](int rank) {
        // Hidden first, so that a bubble left from the previous rank cannot pass for a new one.
        z.HideMultiplayerRankMessage();
        z.MPOnGetMeRank(rank);
        game.Wait(0.5);
        EXPECT_TRUE(z.HUDWarRankBubble->isVisible());
        return z.HUDWarRankChangeLabel->isVisible() ? z.HUDWarRankChangeLabel->text() : "";
    };
    EXPECT_EQ(changeShownFor(15), "");
    // A smaller rank is better, so the change is the old rank minus the new: 15 - 12 = +3.
    EXPECT_EQ(changeShownFor(12), "+3");
    EXPECT_EQ(changeShownFor(15), "-3");
    EXPECT_TRUE(z.HUDWarRankArrow->isFlippedY());
    // A failed reply forgets the rank before it; otherwise 7 after 15 would show +8.
    z.MPOnGetMeRank(-1);
    EXPECT_EQ(changeShownFor(7), "");
}

TEST_F(ZooEconomy, ASecondLogInKeepsTheSocialNameAndAnotherAccountLosesTheFriends) {
    MainLayer& z = Start("after-tutorial");
    FacebookManager::Instance().LogIn([](bool) {});
    game.Wait(1);
    z.UpdatePlayWithFriendsAddedList({"ann", "bob"});
    for (int logIn = 0; logIn < 2; ++logIn) {
        z.FBFetchMeDetails(true);
        game.Wait(1);
        EXPECT_NE(z.fbUserName, "");
    }
    // Two friends are worth 4, and they survive repeated log-ins to the same account. The bonus
    // falls to 0 once a different user id logs in.
    EXPECT_EQ(z.GetPlayWithFriendsProductionBonus(), 4);
    z.FBUserLogIn("someone-else");
    EXPECT_EQ(z.GetPlayWithFriendsProductionBonus(), 0);
}

} // namespace
} // namespace verdantia
