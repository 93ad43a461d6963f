/*
 * Checks the rules for plots with tables of inputs and expected results: prices, milestones,
 * production cycles, placement bonuses and shortened amounts. Most of the rules round down at a
 * particular step, and the tables hold values that come out differently if the rounding happens
 * elsewhere. The rest sit on both sides of a boundary. Some tests keep one object or history
 * through several calls, so the order of their rows or lines matters.
 */
#include "game/rules/LeadingDigits.h"
#include "game/rules/Milestones.h"
#include "game/rules/PlacementHistory.h"
#include "game/rules/PlotDefinitions.h"
#include "game/rules/Production.h"

#include <gtest/gtest.h>

namespace verdantia {
namespace {

// The long figures in this file were worked out with another arbitrary-precision calculator.

TEST(PlotPrices, EveryPurchaseDropsItsOwnRemainder) {
    // Plot 0 grows by a tenth with each purchase, and the fraction is dropped every time: 400,
    // 440, 484, 532, 585, 643, 707, 777, 854, 939. Applying the growth in one go would give 943.
    const struct {
        int plot;
        int purchases;
        const char* price;
    } cases[] = {
        {0, 0, "400"},
        {0, 9, "939"}, // 943 without the remainders
        {0, 299, "941846960120702"},
        {1, 2, "8640"},
        {8, 100, "67546461778426784901925798444018859136554"},
    };
    for (const auto& [plot, purchases, expected] : cases) {
        // GrowSpawnPrice changes the price in place, so every case starts again from the plot's
        // first price.
        BigNumber price(GetPlotDefinition(plot).spawnPrice);
        GrowSpawnPrice(price, GetPlotDefinition(plot).growthPercent, purchases);
        EXPECT_EQ(price.ToString(), expected);
    }
}

// The flag makes plot 7 twelve times and plot 8 thirty times as expensive.
TEST(PlotPrices, TheLastTwoPlotsAreDearerOnceAllWereOwned) {
    EXPECT_EQ(GetPlotPurchasePrice(6, true).ToString(), "220000000000000");
    EXPECT_EQ(GetPlotPurchasePrice(7, false).ToString(), "500000000000000000");
    EXPECT_EQ(GetPlotPurchasePrice(7, true).ToString(), "6000000000000000000");
    EXPECT_EQ(GetPlotPurchasePrice(8, false).ToString(), "3000000000000000000000");
    EXPECT_EQ(GetPlotPurchasePrice(8, true).ToString(), "90000000000000000000000");
}

TEST(Milestones, RunsMeetWithoutGaps) {
    // The steps between milestones change at 4, 12, 22, 42 and 52, so the table has entries at or
    // next to those joins. From 12 to 22 a step is 100 animals, and from 22 to 42 it is 250: 2000
    // + 20 × 250 = 7000. Number 0 is no milestone and gets the largest requirement.
    const std::pair<int, int> cases[] = {{1, 25},    {2, 50},     {3, 100},    {4, 200},      {12, 1000},
                                         {22, 2000}, {23, 2250},  {42, 7000},  {43, 7200},    {52, 9000},
                                         {53, 9100}, {62, 10000}, {63, 99999}, {64, 1000000}, {0, 1000000}};
    for (const auto& [milestone, animals] : cases) {
        EXPECT_EQ(Milestones::GetMilestoneRequiredNumOfAnimals(milestone), animals) << milestone;
    }
}

TEST(Milestones, APlotHasReachedThoseUpToItsAnimals) {
    // A milestone counts from its exact number of animals, so most come with the count just below.
    // At 100000 the result is still 63, because number 64 needs a million.
    const std::pair<int, int> cases[] = {{0, 0},     {24, 0},    {25, 1},     {99, 2},     {100, 3},
                                         {2249, 22}, {2250, 23}, {99998, 62}, {99999, 63}, {100000, 63}};
    for (const auto& [animals, reached] : cases) {
        EXPECT_EQ(Milestones::GetMilestonesReachedBy(animals), reached) << animals;
    }
}

TEST(Milestones, FactorsMultiplyUp) {
    // The first four milestones add no factor and the fifth triples the output. Twelve of them
    // give 10935, which is 3 to the seventh power times 5.
    const std::pair<int, const char*> cases[] = {
        {4, "1"}, {5, "3"}, {12, "10935"}, {64, "2804289014421299174883785156250"}};
    for (const auto& [reached, expected] : cases) {
        BigNumber factor(1);
        Milestones::ApplyMilestoneMultipliers(factor, reached);
        EXPECT_EQ(factor.ToString(), expected);
    }
}

TEST(Milestones, ProgressStaysOnTheBarForAnySavedCounts) {
    EXPECT_FLOAT_EQ(Milestones::GetMilestoneProgress(0, 5), 0.2f);
    // Milestone 2 is at 50 and milestone 3 at 100, so 75 is halfway.
    EXPECT_FLOAT_EQ(Milestones::GetMilestoneProgress(2, 75), 0.5f);
    // A save can hold counts that do not match. Too few animals for the milestones give 0, too
    // many give 1, and past the last milestone the bar stays full.
    EXPECT_EQ(Milestones::GetMilestoneProgress(10, 1), 0);
    EXPECT_EQ(Milestones::GetMilestoneProgress(0, 5000), 1);
    EXPECT_EQ(Milestones::GetMilestoneProgress(Milestones::kLastMilestone, 7), 1);
}

TEST(Production, BonusesApplyInOrderAndEachChangeIsNoticed) {
    // The same object is used for every call, so a result kept from earlier bonuses would show up
    // as a wrong figure.
    CycleOutput output;
    ProductionBonuses bonuses{.tokenPercent = BigNumber(150)};
    // 150 percent is added to the base: 1001 × 2.5 = 2502.5, cut to 2502. The friends' 2 percent
    // then makes 2552.04, cut to 2552, and the hotdog multiplies that by 4.
    EXPECT_EQ(output.Get(BigNumber(1001), 1, bonuses).ToString(), "2502");
    bonuses.friendsPercent = 2;
    EXPECT_EQ(output.Get(BigNumber(1001), 1, bonuses).ToString(), "2552");
    bonuses.hotdog = true;
    EXPECT_EQ(output.Get(BigNumber(1001), 1, bonuses).ToString(), "10208");
    // Two animals are multiplied before any rounding: 2002 becomes 5005, then 5105, then 20420.
    // Doubling the result for one animal would give 20416.
    EXPECT_EQ(output.Get(BigNumber(1001), 2, bonuses).ToString(), "20420");

    // Seven bonuses at once, where a different order or an extra rounding would change the last
    // digits.
    bonuses = {.milestones = 12,
               .specialists = 2,
               .animalRank = 4,
               .friendsPercent = 6,
               .hotdog = true,
               .upgradeFactor = BigNumber(7),
               .tokenPercent = BigNumber(1234567)};
    EXPECT_EQ(output.Get(BigNumber(1125000), 1003, bonuses).ToString(), "67823037968290447500");
}

TEST(Production, AStepFinishesEveryCycleThatFits) {
    // The first cycle needs just the time left, and later ones a full cycle each. With 0.7 left
    // and 10 seconds, 9.3 remain after the first, which hold 13 more and leave 0.5 to go. A step
    // that ends exactly on a cycle starts a full new one. The last row finishes more cycles than
    // 32 bits can count.
    const struct {
        double left, seconds, cycle;
        bool repeats;
        uint64_t finished;
        double leftAfter;
    } cases[] = {
        {0.7f, 0.5, 0.7f, true, 0, 0.2},
        {0.7f, 10, 0.7f, true, 14, 0.5},
        {0.7f, 10, 0.7f, false, 1, 0},
        {2, 2, 5, true, 1, 5},
        {2, 12, 5, true, 3, 5},
        {3600, 86400, 3600, true, 24, 3600},
        {1, 7201, 0x1p-24, true, 1 + 7200 * (1ull << 24), 0x1p-24},
    };
    // Taken by value because AdvanceCycle writes the remaining time back into left, and the table
    // is const.
    for (auto [left, seconds, cycle, repeats, finished, leftAfter] : cases) {
        EXPECT_EQ(AdvanceCycle(left, seconds, cycle, repeats), finished) << seconds;
        EXPECT_NEAR(left, leftAfter, 1e-6) << seconds;
    }
}

TEST(Production, PerSecondFiguresCountWholeCyclesOrWholeSeconds) {
    // Below one second, whole cycles are counted: 1 / 0.04375 is 22.9, so 22 × 100 = 2200. From
    // one second on, the cash is divided by whole seconds, so 2.5 counts as 2 and 1200 gives 600.
    const std::tuple<int, double, int> cases[] = {
        {100, 0.7f, 100}, {100, 0.04375, 2200}, {1200, 5, 240}, {1200, 2.5, 600}};
    for (const auto& [perCycle, seconds, perSecond] : cases) {
        BigNumber cash(perCycle);
        ConvertToPerSecond(cash, seconds);
        EXPECT_EQ(cash.ToUint64(), perSecond);
    }
}

TEST(PlacementHistory, VarietyEarnsWarScore) {
    // One earlier animal is too few for the 750 points, two different ones are enough. In the
    // Extinct rows, the same animal among the two newest entries gives nothing, while one in third
    // place no longer matters.
    const struct {
        const char* history;
        AnimalKind kind;
        int slot;
        int points;
    } cases[] = {
        {"", AnimalKind::Wild, 0, 0},
        {"0_01", AnimalKind::Wild, 0, 0},
        {"0_01,0_02", AnimalKind::Wild, 0, 750},
        {"", AnimalKind::Wild, 3, 2500},
        {"0_00", AnimalKind::Mythical, 0, 2500},
        {"0_00,1_00,0_02", AnimalKind::Extinct, 0, 0},
        {"0_00,0_02,1_00", AnimalKind::Extinct, 0, 750},
        {"1_00,0_02,1_00", AnimalKind::Extinct, 0, 0},
    };
    for (const auto& [history, kind, slot, points] : cases) {
        EXPECT_EQ(GetPlacementBonus(history, kind, slot).points, points) << history;
    }

    std::string history;
    // The newest placement goes to the front, so the one recorded last is read first.
    RecordPlacement(history, AnimalKind::Wild, 3);
    RecordPlacement(history, AnimalKind::Mythical, 0);
    EXPECT_EQ(history, "2_00,0_03");
}

TEST(LeadingDigits, ChangeOnlyWithWhatAShortTextShows) {
    // Each row is compared with the amount last shown, so the order matters. 100999 starts with
    // the same three digits as 100000 and has the same length, so nothing changes. 1010000 repeats
    // the digits of 101000 but is longer, which does count. To a new object, 99 still looks like
    // zero.
    const std::pair<const char*, bool> amounts[] = {
        {"99", false},         {"100", true},      {"99999", true},   {"100000", true},
        {"100999", false},     {"101000", true},   {"1010000", true}, {"1.23e300", true},
        {"1.2399e300", false}, {"1.24e300", true}, {"0", true},
    };
    LeadingDigits shown;
    for (const auto& [amount, changed] : amounts) EXPECT_EQ(shown.Changed(BigNumber(amount)), changed) << amount;
}

} // namespace
} // namespace verdantia
