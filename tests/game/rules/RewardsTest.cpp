/*
 * Checks the reward rules as plain objects, with no game running: each test fills public fields,
 * calls a rule and compares fields or return values. Time is passed in as seconds, so hours go by
 * in one call or in a loop of single frames. Several tests keep using one object, so an
 * expectation can depend on the calls above it.
 */
#include "game/rules/DailyCalendar.h"
#include "game/rules/FossilStones.h"
#include "game/rules/PlayerLevels.h"
#include "game/rules/VideoTickets.h"
#include "game/rules/WarRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace verdantia {
namespace {

TEST(VideoTickets, RefillEveryEightHoursOnceHandedOut) {
    // 72000 seconds are two and a half countdowns, 2 * 28800 + 14400, so 14400 remain. The first
    // update must leave the countdown alone: had it run as well, 144000 seconds would have ended
    // exactly on a refill.
    VideoTickets tickets{.VideoForGemsTickets = 0, .VideoForGemsAddTicketTimeLeft = 28800};
    tickets.UpdateVideoForGemsTickets(72000);
    EXPECT_FALSE(tickets.IsVideoForGemsAvailable());

    tickets.VideoForGemsFirstTicketsDone = true;
    tickets.UpdateVideoForGemsTickets(72000);
    EXPECT_EQ(tickets.VideoForGemsTickets, 6);
    EXPECT_EQ(tickets.VideoForGemsAddTicketTimeLeft, 14400);

    // Only the first ticket of a full set restarts the countdown.
    tickets.SpendVideoForGemsTicket();
    tickets.UpdateVideoForGemsTickets(800);
    tickets.SpendVideoForGemsTicket();
    EXPECT_EQ(tickets.VideoForGemsAddTicketTimeLeft, 28000);
    tickets.UpdateVideoForGemsTickets(28000);
    EXPECT_EQ(tickets.VideoForGemsTickets, 6);
}

TEST(Timers, AnHourOfFramesTakesAnHour) {
    VideoTickets tickets{.VideoForGemsAddTicketTimeLeft = 28800, .VideoForGemsFirstTicketsDone = true};
    FossilStones stones;
    stones.FossilStonePartItemsOnStack[0] = 0;
    stones.FossilStonePartItemProgress[0] = 20000;
    // Near 28800 a float moves in steps of 1/512, so a countdown kept in one would lose 9/512
    // instead of 1/60 per frame and be almost 200 seconds off after these 216000 frames.
    for (int frame = 0; frame < 60 * 3600; ++frame) {
        tickets.UpdateVideoForGemsTickets(1 / 60.0f);
        stones.RefillFossilStack(0, 1 / 60.0f);
    }
    EXPECT_NEAR(tickets.VideoForGemsAddTicketTimeLeft, 25200, 0.01);
    EXPECT_NEAR(stones.FossilStonePartItemProgress[0], 23600, 0.01);
}

TEST(FossilStones, StacksRefillWithLeftoverTimeAndStopWhenFull) {
    FossilStones stones;
    stones.FossilStonePartItemsOnStack = {0, 3, 4, 5, 5};
    stones.FossilStonePartItemProgress[2] = 20000;
    // 30 hours are 3 * 28800 + 21600 seconds, so the empty stack gains three and keeps 21600. The
    // second is full after two and drops the rest, the third completes its item exactly with 20000
    // + 8800, and the full one gathers no progress.
    EXPECT_EQ(stones.RefillFossilStack(0, 30 * 3600), 3);
    EXPECT_EQ(stones.RefillFossilStack(1, 30 * 3600), 2);
    EXPECT_EQ(stones.RefillFossilStack(2, 8800), 1);
    EXPECT_EQ(stones.RefillFossilStack(3, 100), 0);
    EXPECT_EQ(stones.FossilStonePartItemProgress, (std::array<double, 5>{21600, 0, 0, 0, 0}));

    stones.AcquireFossilStonePartItems(1);
    EXPECT_EQ(stones.FossilStonePartItemsOnStack[0], 4);
    stones.AcquireFossilStonePartItems(30);
    EXPECT_EQ(stones.GetFossilStonePartItemsCountToMax(), 0);
}

TEST(FossilStones, ANewStoneIsNeitherEmptyNorWhole) {
    FossilStones stones;
    const auto partsOfNewStone = [&] {
        stones.SetupNewFossilStoneToAssemble();
        return std::ranges::count(stones.FossilStoneAssemblePartDone, true);
    };
    for (int i = 0; i < 20; ++i) EXPECT_EQ(partsOfNewStone(), 2);

    // From here the count is drawn. A hundred draws from a fixed seed must show 1 to 4, and never
    // 0 or 5.
    stones.FossilStoneAssembleTutorialDone = true;
    std::srand(1);
    std::set<long> seen;
    for (int i = 0; i < 100; ++i) seen.insert(partsOfNewStone());
    EXPECT_EQ(seen, (std::set<long>{1, 2, 3, 4}));
}

TEST(DailyCalendar, CyclesThroughNineTablesEachEndingInItsAnimal) {
    DailyCalendar calendar;
    EXPECT_FALSE(calendar.HasUnclaimedDailyRewardDay());
    for (int cycle = 0; cycle < 10; ++cycle) {
        // Each round starts from a fully claimed cycle. The tenth wraps to 9 % 9 = 0, so the
        // checks after the loop read the first table again.
        calendar.DailyRewardsClaimed = 14;
        calendar.SetupDailyRewards();
        EXPECT_TRUE(calendar.HasUnclaimedDailyRewardDay());
        EXPECT_EQ(calendar.DailyRewardsAnimalForPlot, cycle % 9);
        EXPECT_EQ(calendar.GetDailyRewardType(13), DailyReward::Animal);
    }
    EXPECT_EQ(calendar.GetDailyRewardType(8), DailyReward::FossilCoins);
    EXPECT_EQ(calendar.GetDailyRewardAmount(8), 15);
    calendar.DailyRewardFacebookMultiplier[8] = -1;
    EXPECT_EQ(calendar.GetDailyRewardAmount(8), 15);
}

TEST(DailyCalendar, ARunningCycleIsPutBackToItsTable) {
    DailyCalendar calendar;
    EXPECT_FALSE(calendar.RestoreDailyRewardDays());
    calendar.SetupDailyRewards();
    const DailyCalendar asSetUp = calendar;
    EXPECT_FALSE(calendar.RestoreDailyRewardDays());

    calendar.DailyRewardCount[3] = 1000;
    calendar.DailyRewardFacebookMultiplier[0] = 10;
    calendar.DailyRewardType[5] = DailyReward::DaysOfCash;
    calendar.DailyRewardsAnimalForPlot = 8;
    // The result tells whether anything had to be changed, which is why the two calls above give
    // false.
    EXPECT_TRUE(calendar.RestoreDailyRewardDays());
    EXPECT_EQ(calendar.DailyRewardType, asSetUp.DailyRewardType);
    EXPECT_EQ(calendar.DailyRewardCount, asSetUp.DailyRewardCount);
    EXPECT_EQ(calendar.DailyRewardFacebookMultiplier, asSetUp.DailyRewardFacebookMultiplier);
    EXPECT_EQ(calendar.DailyRewardsAnimalForPlot, 0);
}

TEST(PlayerLevels, StarsNeededRiseUntilLevelFifty) {
    // The need starts at 500 and grows by 90 per level, as in 500 + 3 * 90 = 770, until it stays
    // at 5000.
    for (const auto& [level, stars] : {std::pair{0, 500}, {3, 770}, {49, 4910}, {50, 5000}, {900, 5000}}) {
        PlayerLevels levels;
        levels.PlayerLevel = level;
        EXPECT_EQ(levels.GetPlayerLevelStarsRequired(), stars);
    }
}

TEST(WarRecord, PositionsFallIntoGroupsAndOnlyTheTopTenGetAnAward) {
    const std::pair<int, int> groups[] = {{-1, 7}, {0, 7},  {1, 0},  {2, 1},  {3, 2},   {4, 3},  {10, 3},
                                          {11, 4}, {25, 4}, {26, 5}, {51, 6}, {100, 6}, {101, 7}};
    WarRecord record;
    for (const auto& [position, group] : groups) {
        EXPECT_EQ(WarRecord::GetWarRewardsGroupByPosition(position), group) << position;
        record.AddWarAward(position);
    }
    // One digit each for places 1, 2 and 3, and a last one for places 4 to 10, which were reached
    // twice, by 4 and by 10.
    EXPECT_EQ(record.GetWarAwardsText(), "1112");
    EXPECT_EQ(WarRecord::GetWarRewardType(7, 3), WarReward::HoursOfCash);
    EXPECT_EQ(WarRecord::GetWarRewardType(8, 0), WarReward::None);
    EXPECT_EQ(WarRecord::GetWarRewardCount(0, 4), 0);
}

} // namespace
} // namespace verdantia
