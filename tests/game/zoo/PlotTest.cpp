/*
 * Plays single plots through their life: earning, buying animals, being sold, earning war points
 * and being released. Each test stages saved values on a fixture and relaunches, so the plot
 * starts from loaded state, then drives it by taps, by waiting or by direct calls. Results are
 * read from the plot, its labels and the saved values together, as these must agree. Cash is
 * counted in hundredths while labels show whole units, so 500 on the stack reads "5".
 */
#include "engine/text/Label.h"
#include "game/actors/Animal.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"
#include "support/GameTest.h"

namespace verdantia {
namespace {

// The values are stored in SpawnModIndex as they are, so their order matters.
enum Multiplier { kOne, kTen, kFifty, kMax };

/// Starts from five lions on plot 0, automated and 0.05 s from the end of a cycle, and 5000 hundredths of cash.
class PlotTest : public GameTest {
protected:
    // The staging goes between the fixture and the relaunch: it overrides the fixture's values,
    // and the relaunch then loads the result.
    void Start(const std::string& staging = "") {
        play("include fixtures/after-tutorial.txt\n" + staging + "\nrelaunch");
    }

    AnimalPlot& plot(int index = 0) { return *zoo().AnimalPlots[index]; }

    // Cash is written directly, so the zoo has to be told before anything that depends on the
    // amount is looked at.
    void SetCash(uint64_t cash) {
        zoo().Cash = cash;
        zoo().OnCashChanged();
    }

    void EnterSpawnMode(Multiplier multiplier) {
        zoo().SpawnModIndex = multiplier;
        zoo().SetGameMode(Mode::Spawning);
        // Gives the change of mode time to finish before a test taps the spawn button.
        game.Wait(0.6);
    }

    Vec2 spawnButton() { return plot().SpawnButton->worldBox().centre(); }

    void SkipOneHour() {
        // Gems are topped up on every call, so repeated skips do not fail for lack of them.
        zoo().Gems = 1000;
        ASSERT_TRUE(zoo().BuyPurchasable(&zoo().GemUpgrades[0]));
    }

    void SwipeAnimalAway(int index) {
        for (int token = 0; token < 5; ++token) game.Tap(MainLayer::GetAnimalPlotPosition(index));
    }
};

TEST_F(PlotTest, ATapCollectsTheStackAndAnUnautomatedPlotWaitsForTheNext) {
    Start("stage PurchasedPlotCashUpgrades0 \"\"");
    game.Wait(3);
    // Three seconds would hold five cycles, one after 0.05 s and four more of 0.7 s. Only one is
    // paid, as the plot stops until its stack is collected.
    EXPECT_EQ(plot().CashOnStack, 500);
    EXPECT_EQ(plot().StackLabel->text(), "5");
    EXPECT_FALSE(plot().IsActivated());

    game.Tap(MainLayer::GetAnimalPlotPosition(0));
    EXPECT_EQ(zoo().Cash, 5500);
    EXPECT_EQ(plot().StackLabel->text(), "0");
    EXPECT_TRUE(plot().IsActivated());
}

TEST_F(PlotTest, OutputFollowsEveryBonusAtOnce) {
    Start();
    // The stack is emptied first, so each reading is the output of one cycle alone.
    const auto oneCycle = [this] {
        plot().CashOnStack = 0;
        plot().GenerateCash(1);
        return plot().CashOnStack.ToUint64();
    };
    // The bonuses stay in force and multiply: 500 x 3 = 1500, x 2 = 3000, x 1.14 = 3420, x 1.02 =
    // 3488.4. The fraction is dropped before the hotdog's factor of 4, which gives 13952; keeping
    // it would give 13953.
    EXPECT_EQ(oneCycle(), 500);
    zoo().SetAnimalRank(0, 0, 2);
    EXPECT_EQ(oneCycle(), 1500);
    zoo().ZooSpecialistCount[static_cast<int>(Specialist::Production)] = 1;
    EXPECT_EQ(oneCycle(), 3000);
    zoo().AcquireTokens(BigNumber(7));
    zoo().ResetEconomyCaches();
    EXPECT_EQ(oneCycle(), 3420);
    zoo().FBAddedFriendsIds = {"friend"};
    EXPECT_EQ(oneCycle(), 3488);
    zoo().ServeHotdog();
    EXPECT_EQ(oneCycle(), 13952);
    EXPECT_EQ(zoo().GetCashProductionPerTime(10), 139520);
}

TEST_F(PlotTest, AYearAwayIsExactAndShownAtOnce) {
    Start("stage AnimalPlot0_CashProductionTimeLeft double 0.5");
    game.Away(365 * kSecondsPerDay);
    // 1 + floor((31536000 - 0.5) / 0.699999988079071) cycles of 500
    EXPECT_EQ(plot().CashOnStack, 45051429ull * 500);
    EXPECT_EQ(plot().IdleCash, plot().CashOnStack);
    EXPECT_EQ(plot().StackLabel->text(), "225M");
}

TEST_F(PlotTest, BatchesAreBoughtWholeAndMaxBuysWhatTheCashCovers) {
    // From one animal the prices are 400, 440, 484, 532, 585, 643, 707, 777, 854, 939; less 6 %: 376, 413, 454...
    const struct {
        // Amounts sit on both sides of a limit. Ten animals cost 6361, so 6360 buys none at all.
        // With kMax, 1855 is one short of the four that cost 1856, so three are bought for 1324
        // and 531 is left. When kMax covers nothing, the label shows the price of one. Labels are
        // cut, not rounded: 376 reads "3".
        Multiplier multiplier;
        int specialists;
        uint64_t cash;
        const char* label;
        int bought;
        uint64_t cashLeft;
    } cases[] = {
        {kOne, 0, 399, "4", 0, 399},    {kOne, 0, 1000, "4", 1, 600},  {kOne, 2, 376, "3", 1, 0},
        {kTen, 0, 6360, "63", 0, 6360}, {kTen, 0, 6361, "63", 10, 0},  {kFifty, 0, 0, "4.6K", 0, 0},
        {kMax, 0, 399, "4", 0, 399},    {kMax, 0, 1855, "13", 3, 531}, {kMax, 2, 1243, "12", 3, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "multiplier " << row.multiplier << ", cash " << row.cash);
        // Each row relaunches with one animal, so purchases of the row before do not raise its
        // prices.
        Start("stage AnimalPlot0_NumberOfAnimals 1");
        zoo().ZooSpecialistCount[static_cast<int>(Specialist::SpawnPrice)] = row.specialists;
        SetCash(row.cash);
        EnterSpawnMode(row.multiplier);
        EXPECT_EQ(plot().SpawnPriceLabel->text(), row.label);
        EXPECT_EQ(plot().SpawnButton->pictureName(), row.bought > 0 ? "spawn_enabled.png" : "spawn_disabled.png");

        game.Tap(spawnButton());
        EXPECT_EQ(plot().NumberOfAnimals, 1 + row.bought);
        EXPECT_EQ(plot().AnimalCountLabel->text(), std::to_string(1 + row.bought));
        EXPECT_EQ(zoo().Cash, row.cashLeft);
    }
}

TEST_F(PlotTest, AHeldButtonRepeatsEverFasterAndThePriceSurvivesARelaunch) {
    Start();
    // Enough cash that the repeats are not cut short by running out of it.
    SetCash(1'000'000'000'000);
    EnterSpawnMode(kOne);
    game.Press(spawnButton());
    game.Wait(0.35);
    // Holding buys one animal in the first 0.35 s, a second in the next 0.2 s, and at least 19
    // more in the following 1.3 s.
    EXPECT_EQ(plot().NumberOfAnimals, 6);
    game.Wait(0.2);
    EXPECT_EQ(plot().NumberOfAnimals, 7);
    game.Wait(1.3);
    game.Release();
    const int animals = plot().NumberOfAnimals;
    EXPECT_GT(animals, 25);
    EXPECT_EQ(plot().MilestonesReached, 1);
    EXPECT_EQ(plot().GetCashProductionTime(), 0.7f / 2);
    play("expect \"-50% cash earning time\"\nwait 1");
    // A second after the release the count still stands, so letting go has ended the repeats.
    EXPECT_EQ(plot().NumberOfAnimals, animals);

    const BigNumber price = plot().SpawnPrice;
    game.Relaunch();
    EXPECT_EQ(plot().SpawnPrice, price);
}

TEST_F(PlotTest, APlotIsSoldOnlyForItsPrice) {
    Start();
    zoo().OnChooseAnimalForPlot(1, AnimalKind::Wild, 0);
    EXPECT_EQ(plot(1).NumberOfAnimals, 0);
    EXPECT_EQ(zoo().AnimalPlotsUnlocked, 1);

    // The plot costs 6000: the 5000 from the start were refused without a trace, and 6001 leaves
    // 1.
    SetCash(6001);
    zoo().OnChooseAnimalForPlot(1, AnimalKind::Wild, 0);
    EXPECT_EQ(zoo().Cash, 1);
    EXPECT_EQ(zoo().AnimalPlotsUnlocked, 2);
    EXPECT_EQ(plot(1).CashProductionTimeLeft, 5);
    EXPECT_EQ(plot(1).AnimalActor->GetFileBaseName(), "animal_p2_zebra");
}

TEST_F(PlotTest, ABoughtPlotThatLostItsAnimalsIsRestockedForFree) {
    Start("stage AnimalPlot1_State 2");
    EXPECT_TRUE(plot(1).IsWaitingForAnimal());
    zoo().OnChooseAnimalForPlot(1, AnimalKind::Wild, 0);
    EXPECT_EQ(plot(1).NumberOfAnimals, 1);
    // The 5000 in hand would not cover the plot's price of 6000, yet the animal comes and nothing
    // is taken.
    EXPECT_EQ(zoo().Cash, 5000);
}

TEST_F(PlotTest, TimeSkipsPayEveryCycleWithoutTheHotdogAndLoseNothing) {
    // An hour holds 5142 cycles of 0.7 s.
    constexpr uint64_t kHour = 5142 * 500;
    Start();
    zoo().ServeHotdog();
    const double runningCycle = plot().CashProductionTimeLeft;
    SkipOneHour();
    SkipOneHour();
    // No frame has run since the first reading, so the running cycle must be exactly where it was:
    // a skip pays cycles of its own.
    EXPECT_EQ(plot().CashProductionTimeLeft, runningCycle);
    game.Wait(0.3);
    EXPECT_EQ(zoo().Cash, 5000 + 2 * kHour);

    SkipOneHour();
    // Read before any time passes: the save must already contain the third hour, though its cash
    // is still on the way.
    EXPECT_EQ(saved("Cash"), std::to_string(5000 + 3 * kHour));
    game.Wait(0.3);
    EXPECT_EQ(zoo().Cash, 5000 + 3 * kHour);
}

TEST_F(PlotTest, AMythicalAnimalEarnsWarPointsByTheHourDuringAWar) {
    Start("stage AnimalPlot0_AnimalType 2\nstage AnimalPlot0_WarPointsGenerateTimeLeft float 3600");
    zoo().MythicalAnimalPiecesUnlocked[0].set();
    // The same 7200 seconds that earn nothing here earn 10 once there are a player name and a war
    // season.
    plot().Update(7200);
    EXPECT_EQ(plot().WarPointsOnStack, 0);

    zoo().playerName = "Keeper";
    zoo().warSeason = 1;
    plot().Update(7200);
    EXPECT_EQ(plot().WarPointsOnStack, 10);
    plot().Update(2 * kSecondsPerDay);
    EXPECT_EQ(plot().WarPointsOnStack, 130);

    game.Wait(2);
    game.Tap(plot().WarPointsIcon->position());
    play("expect \"+130\"\nwait 0.2");
    EXPECT_EQ(saved("Score"), "130");
    EXPECT_FALSE(plot().WarPointsIcon->isVisible());
}

TEST_F(PlotTest, AReleaseEmptiesThePlotsPaysTheTokensAndLocksWhatWasForSale) {
    Start("stage LifetimeCash \"4000000000000000\"\nstage Cash \"6000\"");
    ASSERT_EQ(plot(1).State, PlotState::NextToBuy);
    zoo().StartReleaseAnimals();
    SwipeAnimalAway(0);
    EXPECT_EQ(plot().AnimalActor, nullptr);
    // With the lions gone the price is back at that of the second animal, and the tokens are saved
    // before their "+150" is shown. A quit during the animation would therefore not lose them.
    EXPECT_EQ(plot().SpawnPrice, 400);
    EXPECT_EQ(saved("WildlifeTokens"), "150");
    EXPECT_EQ(saved("AnimalPlot0_NumberOfAnimals"), "0");
    EXPECT_EQ(plot(1).State, PlotState::Locked);

    play("until \"+150\" 6");
    EXPECT_TRUE(game.WaitUntil([this] { return !zoo().HUDTokenBubble->isVisible(); }, 3));
    EXPECT_TRUE(zoo().TokenFlashSprites.empty());
    EXPECT_EQ(zoo().Season, 2);
}

TEST_F(PlotTest, AReleaseWithoutATokenHasNoBubbleToWaitFor) {
    Start("stage AnimalPlot0_NumberOfAnimals 0");
    zoo().StartReleaseAnimals();
    game.Wait(0.1);
    EXPECT_EQ(zoo().Season, 2);
    EXPECT_FALSE(zoo().HUDTokenBubble->isVisible());
}

TEST_F(PlotTest, ANewGameChargesThePricesItShowsAndKeepsNothing) {
    play("include fixtures/late-zoo.txt\nrelaunch\naway 100");
    SkipOneHour();
    zoo().VisitorGiftIntroActive = true;
    zoo().ResetGame();
    // Counted after the first reset, which clears the late zoo. A second reset must then leave the
    // number unchanged, or each new game would add nodes.
    const size_t nodes = zoo().children().size();

    EXPECT_EQ(plot(7).PurchasePrice.ToString(), "500000000000000000");
    EXPECT_EQ(plot(7).PriceLabel->text(), "5aa");
    EXPECT_TRUE(plot().IdleCash.IsZero());
    EXPECT_FALSE(zoo().VisitorGiftIntroActive);
    // The hour skipped above was still being paid out when the reset came, and must not reach the
    // new game.
    EXPECT_EQ(saved("Cash"), "0");
    zoo().ResetGame();
    EXPECT_EQ(zoo().children().size(), nodes);
}

TEST_F(PlotTest, ADamagedPlotStillPlays) {
    Start("stage AnimalPlot0_NumberOfAnimals 2000000000\nstage AnimalPlot0_AnimalIndex -7\n"
          "stage AnimalPlot0_MilestonesReached 999\nstage AnimalPlot0_CashProductionTimeLeft double 1e9");
    EXPECT_TRUE(logged("AnimalPlot0_NumberOfAnimals"));
    EXPECT_EQ(plot().AnimalActor, nullptr);
    zoo().ZooParty();
    game.Wait(1.1);
    // The plot has no animal actor, yet it must still produce cash.
    EXPECT_FALSE(plot().IsCashStackEmpty());
}

} // namespace
} // namespace verdantia
