/*
 * Pins down the arithmetic behind prices and rewards: big numbers, tokens earned for cash,
 * specialist discounts and the upgrade catalogs. Big numbers are whole, exact up to a fixed count
 * of digits, and stop at the ends of their range instead of wrapping or failing. The other rules
 * build on them, and the expected values sit where a fraction is dropped or a tie is broken. The
 * upgrade tests buy through MarkBought and then read the multipliers and lists that depend on it.
 */
#include "game/rules/TokenFormula.h"
#include "game/rules/UpgradeLists.h"
#include "game/rules/ZooSpecialists.h"

#include <gtest/gtest.h>

namespace verdantia {
namespace {

// The argument is a bit mask, so 1 sets bit 0, which is plot 0.
const PlotSet kFirstPlot(1);
const PlotSet kEveryPlot = PlotSet().set();

TEST(BigNumber, LiteralsAreExactAndOutsideTextMustBePlainDigits) {
    // Two of the 319 places are used up by the decimals, which leaves 455 followed by 317 zeros.
    EXPECT_EQ(BigNumber("4.55e319").ToString(), "455" + std::string(317, '0'));
    EXPECT_EQ(BigNumber("1e1"), 10u);
    // 1.25e1 would be 12.5, and a number with a fraction cannot be held.
    EXPECT_THROW(BigNumber("1.25e1"), std::invalid_argument);

    EXPECT_EQ(BigNumber::Parse("0099"), BigNumber(99));
    // Parse accepts digits alone and returns nothing otherwise, whereas the constructor above
    // takes exponents and throws. Leading zeros are allowed.
    for (const std::string text : {"", "-1", "+1", "1e5", " 1", "1 2", "0x10", "1.0"}) {
        EXPECT_FALSE(BigNumber::Parse(text)) << text;
    }
    EXPECT_EQ(BigNumber::Parse("000"), BigNumber(0));
}

TEST(BigNumber, WhateverMakesANumberLongerStopsAtTheLargest) {
    const std::string nines(BigNumber::kMaxDigits, '9');
    const BigNumber& largest = BigNumber::Largest();
    ASSERT_EQ(largest.ToString(), nines);

    // The largest number is all nines and therefore odd, so halving drops 1. Two halves make
    // largest - 1, and adding 2 goes one past the limit.
    const BigNumber half = largest / 2;
    // Dropping the last nine leaves 2046 of them, so eleven times this has 2048 digits, one too
    // many.
    const BigNumber tenth = largest / 10;
    // Each entry passes the limit by another route: addition, multiplication, powers of ten and
    // parsing. Text that is too long still parses and gives the largest number, not an empty
    // result.
    const BigNumber sums[] = {
        largest + 1,
        largest + largest,
        half + half + 2,
        tenth * 11,
        tenth * BigNumber(1000),
        largest * largest,
        BigNumber::PowerOfTen(BigNumber::kMaxDigits),
        BigNumber::PowerOfTen(4'000'000'000u),
        *BigNumber::Parse(std::string(BigNumber::kMaxDigits + 1, '9')),
        *BigNumber::Parse("1" + std::string(100'000, '0')),
    };
    for (const BigNumber& sum : sums) EXPECT_EQ(sum, largest);

    BigNumber product = tenth;
    // The sum is tenth × 101, so the limit has to hold for the product and the addition together.
    product.AddProduct(tenth, 100);
    EXPECT_EQ(product, largest);

    // Up to the limit, every number is exact.
    EXPECT_EQ((largest - 1) + 1, largest);
    EXPECT_EQ(half + half, largest - 1);
    // One followed by 2046 zeros has 2047 digits, which makes it the largest power of ten that
    // fits.
    EXPECT_EQ(BigNumber::PowerOfTen(BigNumber::kMaxDigits - 1).ToString(), "1" + std::string(2046, '0'));
    // Leading zeros do not count towards the limit, though the text is longer than kMaxDigits.
    EXPECT_EQ(BigNumber::Parse("000" + nines), largest);
    EXPECT_EQ((largest - 1).ToString(), nines.substr(1) + "8");
}

TEST(BigNumber, SubtractionStopsAtZeroAndDivisionDropsTheRemainder) {
    const BigNumber big("1e30");
    EXPECT_EQ(big - (big + 1), 0u);
    EXPECT_EQ(BigNumber(5) - 6, 0u);
    EXPECT_EQ((big - 1).ToString(), std::string(30, '9'));
    // The exact quotient is just under 10, so dropping the remainder gives 9.
    EXPECT_EQ((big - 1) / BigNumber("1e29"), 9u);
    // The value is far above the 64-bit range and is held at its maximum instead of losing its
    // upper bits.
    EXPECT_EQ(big.ToUint64(), UINT64_MAX);
}

TEST(TokenFormula, EachRangeDropsItsOwnFractions) {
    // The results follow 150 × sqrt(cash / 4e13). For 4e14 the root of 10 gives 474.3, so 474. For
    // 1.03e15 the quotient 25.75 is first cut to 25, which gives 150 × 5 = 750, while 1.04e15
    // reaches 26 and gives 764. Just past 1.8e19 the root is cut as well: 670.8 becomes 670.
    const std::pair<const char*, uint64_t> cases[] = {
        {"0", 0},         {"4e13", 150},    {"4e14", 474},      {"1e15", 750},
        {"1.03e15", 750}, {"1.04e15", 764}, {"1.8e19", 100623}, {"18000000000000000001", 150 * 670},
    };
    for (const auto& [wholeCash, tokens] : cases) {
        // Cash is counted in hundredths. The added 99 stays below one whole unit and must not
        // change the result.
        EXPECT_EQ(GetTokensWorth(BigNumber(wholeCash) * 100 + 99).ToUint64(), tokens) << wholeCash;
    }
    EXPECT_EQ(GetTokensWorth(BigNumber("4e215")), BigNumber("1.5e102"));
}

TEST(ZooSpecialists, DiscountRoundsDownOnSmallPricesAndUpOnLargeOnes) {
    ZooSpecialists specialists;
    EXPECT_EQ(specialists.CalcBigNumberPercentDecrease(BigNumber(1000), 3), 970u);
    // 97 percent of 33 is 32.01, which is rounded down to 32.
    EXPECT_EQ(specialists.CalcBigNumberPercentDecrease(BigNumber(33), 3), 32u);
    // Here the discount itself is rounded down: 3 percent is 3e13 and 0.99, and the 0.99 is
    // dropped. The price keeps its full 33 where the exact result would end in 32.01.
    EXPECT_EQ(specialists.CalcBigNumberPercentDecrease(BigNumber("1e15") + 33, 3), BigNumber("9.7e14") + 33);
    EXPECT_EQ(specialists.GetZooSpecialistPrice(Specialist::Speed, 8), 55);
    EXPECT_EQ(specialists.GetZooSpecialistPrice(Specialist::Speed, 9), 0);
}

// Saves hold positions, so a moved entry would give players other upgrades than they bought.
TEST(UpgradeLists, CatalogsKeepTheirSizesAndPositions) {
    const UpgradeLists lists;
    // One size for each plot, in plot order.
    const size_t tokenSizes[] = {14, 20, 20, 19, 19, 15, 15, 14, 14};
    for (int plot = 0; plot < kPlotCount; ++plot) {
        EXPECT_EQ(lists.PlotCashUpgrades[plot].size(), 98u);
        EXPECT_EQ(lists.PlotTokenUpgrades[plot].size(), tokenSizes[plot]);
    }
    EXPECT_EQ(lists.AllCashUpgrades.size(), 55u);
    EXPECT_EQ(lists.AllTokenUpgrades.size(), 28u);

    // The samples come from several catalogs and include last entries, so an inserted or removed
    // entry shifts at least one of them. Value depends on the kind of upgrade: it can be a factor,
    // or a time in seconds as in the gem sample.
    const struct {
        const Upgrade& upgrade;
        const char* price;
        int value;
    } samples[] = {
        {lists.PlotCashUpgrades[0][0], "5e4", 0},         {lists.PlotCashUpgrades[0][1], "2.4e7", 3},
        {lists.PlotCashUpgrades[0][2], "2.4e17", 3},      {lists.PlotCashUpgrades[0][6], "2.4e29", 6},
        {lists.PlotCashUpgrades[0][94], "2.4e293", 6},    {lists.PlotCashUpgrades[8][97], "4.55e319", 3},
        {lists.AllCashUpgrades[37], "6.66e124", 6},       {lists.PlotTokenUpgrades[0][10], "5.05e74", 3},
        {lists.PlotTokenUpgrades[5][2], "5e69", 10},      {lists.AllTokenUpgrades[27], "2e138", 19},
        {lists.GemUpgrades[3], "75", 5 * kSecondsPerDay},
    };
    for (const auto& sample : samples) {
        EXPECT_EQ(sample.upgrade.Price, BigNumber(sample.price)) << sample.price;
        EXPECT_EQ(sample.upgrade.Value, sample.value) << sample.price;
    }
}

TEST(UpgradeLists, MultipliersFollowPurchasesAndTheReset) {
    UpgradeLists lists;
    EXPECT_EQ(lists.GetPurchasedUpgradesProductionMultiplier(1), 1u);
    EXPECT_EQ(lists.GetPurchasedUpgradesProductionSpeedMultiplier(), 1);

    // The loop goes over pointers so that MarkBought changes the entries inside lists and not
    // copies of them.
    for (Upgrade* upgrade :
         {&lists.PlotCashUpgrades[1][6], &lists.PlotTokenUpgrades[1][0], &lists.PlotTokenUpgrades[1][3],
          &lists.AllCashUpgrades[0], &lists.AllCashUpgrades[1], &lists.AllCashUpgrades[2], &lists.AllCashUpgrades[5],
          &lists.AllTokenUpgrades[1], &lists.AllTokenUpgrades[4]}) {
        lists.MarkBought(*upgrade);
    }
    // Plot 1 has 6 and 3 from its own upgrades and 2 and 4 from those for all plots, 144 in total.
    // Plot 2 bought nothing of its own and gets just the shared 2 × 4 = 8.
    EXPECT_EQ(lists.GetPurchasedUpgradesProductionMultiplier(1), 6u * 3 * 2 * 4);
    EXPECT_EQ(lists.GetPurchasedUpgradesProductionMultiplier(2), 2u * 4);
    EXPECT_EQ(lists.GetPurchasedUpgradesProductionSpeedMultiplier(), 0.25);
    EXPECT_EQ(lists.GetPurchasedProfitPerToken(), 3);

    // The multipliers were read before the reset, so this also shows that no earlier result is
    // still in use.
    lists.ResetUpgrades();
    EXPECT_EQ(lists.GetPurchasedUpgradesProductionMultiplier(1), 1u);
    EXPECT_EQ(lists.GetPurchasedUpgradesProductionSpeedMultiplier(), 1);
}

TEST(UpgradeLists, FirstTenAreTheCheapestOfEachListsFirstTen) {
    UpgradeLists lists;
    const auto cash = lists.ListFirst10(CurrencyKind::Cash, kFirstPlot);
    ASSERT_EQ(cash.size(), 10u);
    // The list for all plots is merged with the plot's own list by price, which puts its first
    // entry between the plot's first two.
    EXPECT_EQ(cash[0], &lists.PlotCashUpgrades[0][0]);
    EXPECT_EQ(cash[1], &lists.AllCashUpgrades[0]);
    EXPECT_EQ(cash[2], &lists.PlotCashUpgrades[0][1]);

    // Position 10 is far cheaper than position 5, but out of sight while the ten before it are unbought.
    for (Upgrade& upgrade : lists.AllTokenUpgrades) lists.MarkBought(upgrade);
    // Everything for all plots is bought, so the ten left are the plot's own first ten. They are
    // sorted by price, which puts the dearest last, and here that is position 5.
    EXPECT_EQ(lists.ListFirst10(CurrencyKind::WildlifeTokens, kFirstPlot).back(), &lists.PlotTokenUpgrades[0][5]);

    // Buying one gem upgrade leaves four, so the result can be shorter than ten.
    lists.MarkBought(lists.GemUpgrades[0]);
    EXPECT_EQ(lists.ListFirst10(CurrencyKind::Gems, kEveryPlot).size(), 4u);
}

TEST(UpgradeLists, EqualPricesListAllPlotsFirstThenTheLowerPlot) {
    // The upgrades differ in their target alone, so price cannot settle the order.
    const auto upgradeFor = [](int target) {
        return Upgrade("5", CurrencyKind::Cash, target, UpgradeKind::Automate, 0);
    };
    const Upgrade all = upgradeFor(kAllPlots), first = upgradeFor(0), last = upgradeFor(8);
    EXPECT_TRUE(CompareUpgrades(&all, &first));
    EXPECT_TRUE(CompareUpgrades(&first, &last));
    EXPECT_FALSE(CompareUpgrades(&last, &all));
    // An ordering used for sorting must not place an item before itself.
    EXPECT_FALSE(CompareUpgrades(&all, &all));
}

TEST(UpgradeLists, BadgeScanChangesOneFlagACall) {
    UpgradeLists lists;
    // This is exactly the price of the third cheapest upgrade, so it covers three. An amount equal
    // to the price is enough.
    const BigNumber coversThree("2.4e7");
    // Three upgrades have become affordable, but each call reports one of them, so it takes three
    // calls to catch up. The fourth finds nothing new, and one unit less then loses the third
    // again.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lists.UpdateFirstAffordable(coversThree, kFirstPlot), Affordability::Gained);
    EXPECT_EQ(lists.UpdateFirstAffordable(coversThree, kFirstPlot), Affordability::Unchanged);
    EXPECT_EQ(lists.UpdateFirstAffordable(coversThree - 1, kFirstPlot), Affordability::Lost);
}

} // namespace
} // namespace verdantia
