/*
 * Checks the prize wheel twice over: first its static calculations on plain numbers, then the
 * whole screen driven by scripted taps and drags. The screen tests read the pictures and labels on
 * display to learn which prize was announced, and compare that with what the zoo's counters
 * gained. Open has to run first in each of them, because it stages the save, relaunches the game
 * and enters the wheel.
 */
#include "game/screens/minigames/PrizeWheel.h"

#include "framework/ui/Layout.h"
#include "game/zoo/MainLayer.h"
#include "support/GameTest.h"

#include <algorithm>
#include <cstdlib>

namespace verdantia {
namespace {

// Segments are 45 degrees wide and their numbers fall as the rotation grows, so the result is 5
// minus the whole number of 45 degree steps, wrapped to 0 to 7. For 270 that is 5 - 6 = -1, which
// wraps to 7. The steps round down below zero too: -0.001 is already step -1 and gives 6, where
// cutting towards zero would give 5.
TEST(PrizeWheel, ThePrizeIsTheSegmentUnderThePointerAtTheTop) {
    const struct {
        float rotation;
        int segment;
    } cases[] = {
        {0, 5},       {90, 3},        {270, 7},   {180, 1},   {45, 4},  {44.9f, 5},  {359.9f, 6},     {-90, 7},
        {-0.001f, 6}, {3600 + 90, 3}, {-7200, 5}, {22.5f, 5}, {225, 0}, {224.9f, 1}, {-3600 - 45, 6},
    };
    for (const auto& each : cases)
        EXPECT_EQ(PrizeWheel::SegmentUnderPointer(each.rotation), each.segment) << each.rotation;
}

// The pool has eight places and starts with a fixed list that depends on the open games. Places
// beyond the list are drawn from cash, gems and pawboxes. With fossil stones and stone parts but
// no memory game the list fills all eight, so nothing is drawn.
TEST(PrizeWheel, EachGameNotYetOpenLeavesItsPlaceToCashAndGems) {
    using enum WheelPrize;
    const struct {
        PrizeWheel::Games games;
        std::vector<WheelPrize> fixed;
    } cases[] = {
        {{}, {Cash, Cash, Cash, Cash, Gems, Gems, Pawboxes}},
        {{.fossilStones = true}, {FossilCoins, Cash, Cash, Cash, Gems, Gems, Pawboxes}},
        {{.fossilStones = true, .stoneParts = true}, {FossilCoins, StoneParts, Cash, Cash, Cash, Gems, Gems, Pawboxes}},
        {{.memoryGame = true}, {MythicalCoins, Cash, Cash, Cash, Gems, Gems, Pawboxes}},
        {{.fossilStones = true, .stoneParts = true, .memoryGame = true},
         {FossilCoins, StoneParts, MythicalCoins, Cash, Cash, Gems, Pawboxes}},
    };
    for (const auto& [games, fixed] : cases) {
        // The places after the fixed list may differ from draw to draw, so one pool would prove
        // little.
        for (int draw = 0; draw < 20; ++draw) {
            const std::vector<WheelPrize> pool = PrizeWheel::DrawPrizePool(games);
            // This has to stop the test on failure, because the comparisons below walk the pool by
            // the length of the fixed list.
            ASSERT_EQ(pool.size(), 8u);
            EXPECT_TRUE(std::equal(fixed.begin(), fixed.end(), pool.begin()));
            for (auto extra = pool.begin() + std::ssize(fixed); extra != pool.end(); ++extra)
                EXPECT_TRUE(*extra == Cash || *extra == Gems || *extra == Pawboxes);
        }
    }
}

// Angles jump from 360 to 0 on the right-hand side. Going from 350 to 10 must therefore count as
// 20 forwards and not as 340 backwards.
TEST(PrizeWheel, AFingerThatCrossesTheRightHandSideTurnsTheShortWay) {
    EXPECT_FLOAT_EQ(PrizeWheel::FingerTurn(350, 10), 20);
    EXPECT_FLOAT_EQ(PrizeWheel::FingerTurn(10, 350), -20);
    EXPECT_FLOAT_EQ(PrizeWheel::FingerTurn(100, 80), -20);
    EXPECT_FLOAT_EQ(PrizeWheel::FingerTurn(200, 300), 100);
}

// The limit is on speed, not distance: half a turn in a quarter of a second is two turns a second
// and spins, while 0.99 of a turn in one second does not. The sign gives the direction, hence the
// absolute value. A drag of zero seconds must yield a speed below the limit instead of an endless
// one.
TEST(PrizeWheel, OnlyADragOfATurnASecondOrFasterSpinsTheWheel) {
    const struct {
        float revolutions;
        double seconds;
        bool spins;
    } cases[] = {
        {1, 1, true},
        {0.99f, 1, false},
        {-2, 1, true},
        {-0.99f, 1, false},
        {0.5f, 0.25, true},
        // A drag that ended at the clock reading at which it began.
        {0.5f, 0, false},
    };
    for (const auto& each : cases) {
        const float speed = PrizeWheel::DragSpeed(each.revolutions, each.seconds);
        EXPECT_EQ(std::abs(speed) >= PrizeWheel::kSlowestSpin, each.spins) << each.revolutions << " " << each.seconds;
    }
}

// The edges lie at multiples of 45 degrees, as the segments do. Going from -46 to -44 passes the
// edge at -45 with the rotation growing, so the kick is negative; 10 to 30 passes none.
TEST(PrizeWheel, APassingEdgeKicksThePointerAgainstTheTurn) {
    EXPECT_EQ(PrizeWheel::PointerKick(-46, -44), -10);
    EXPECT_EQ(PrizeWheel::PointerKick(-44, -46), 10);
    EXPECT_EQ(PrizeWheel::PointerKick(10, 30), 0);
    EXPECT_EQ(PrizeWheel::PointerKick(30, 30), 0);
}

TEST(PrizeWheel, ThePrizeTextsCountTheirAmount) {
    EXPECT_EQ(PrizeWheel::PrizeText(WheelPrize::Gems, 1), "1 GEM");
    EXPECT_EQ(PrizeWheel::PrizeText(WheelPrize::Gems, 5), "5 GEMS");
    // A pawbox prize names no amount, so the number cannot be read back from its text.
    EXPECT_EQ(PrizeWheel::PrizeText(WheelPrize::Pawboxes, 3), "PAWBOX");
    EXPECT_EQ(PrizeWheel::PrizeText(WheelPrize::Cash, 3), "3h PROFITS");
    EXPECT_EQ(PrizeWheel::PrizeText(WheelPrize::StoneParts, 10), "10 FOSSIL STONE PARTS");
}

// Fractions of a second are dropped, and so are trailing parts that are zero: 43'200 is just
// "12h". Hours are not folded into days, and the largest waits exceed a 32-bit int even in
// seconds. A moment already past reads as zero.
TEST(PrizeWheel, TheCountdownShowsTheWholeWait) {
    const struct {
        double seconds;
        std::string_view text;
    } cases[] = {
        {59.5, "59 seconds"},
        {43'199, "11h 59m 59s"},
        {43'200, "12h"},
        {2'592'043'199, "720011h 59m 59s"},
        {2'592'043'140, "720011h 59m"},
        {1e11, "27777777h 46m 40s"},
        {-5, "0 seconds"},
    };
    for (const auto& each : cases) EXPECT_EQ(PrizeWheel::CountdownText(each.seconds), each.text) << each.seconds;
}

class SpinAndWinTest : public GameTest {
protected:
    // The staged lines follow the fixture so that they override its values, and both come before
    // the relaunch that loads them.
    void Open(const std::string& staged) {
        play("include fixtures/late-zoo.txt\n" + staged + "\nrelaunch\nwait 2\ntap \"hud_spinandwin.png\"");
    }

    static std::vector<ShownItem> Shown(auto matches) {
        std::vector<ShownItem> found;
        std::ranges::copy_if(ShownItems(), std::back_inserter(found), matches);
        return found;
    }

    static ShownItem Picture(std::string_view name) {
        const auto found = Shown([name](const ShownItem& item) { return item.ShowsPicture(name); });
        EXPECT_EQ(found.size(), 1u) << name;
        // A missing picture is reported above but does not end the test, so an empty item stands
        // in for it.
        return found.empty() ? ShownItem{} : found.front();
    }

    /// The prize's picture on the wheel that stands nearest the pointer.
    static std::string PrizeUnderPointer() {
        const Vec2 tip = Picture("spinandwin_pointer.png").box.centre();
        // The tag of -1 leaves out the won prize, which shows a picture of the same name but
        // carries the Collect tag. The label plates share the name's beginning and are left out by
        // their longer prefix.
        auto icons = Shown([](const ShownItem& item) {
            return !item.isLabel && item.tag == -1 && item.text.starts_with("spinandwin_reward_") &&
                   !item.text.starts_with("spinandwin_reward_label");
        });
        EXPECT_EQ(icons.size(), 8u);
        const auto distance = [tip](const ShownItem& item) { return (item.box.centre() - tip).length(); };
        return std::ranges::min(icons, {}, distance).text;
    }

    // The label is found by its place, within ten units of the plate's centre. No match or several
    // give an empty text, which then fails the payment check.
    static std::string RewardText() {
        const Vec2 plate = Picture("spinandwin_reward_label_big.png").box.centre();
        const auto labels = Shown([plate](const ShownItem& item) {
            return item.isLabel && (item.box.centre() - plate).length() < Units(10);
        });
        return labels.size() == 1 ? labels.front().text : "";
    }
};

TEST_F(SpinAndWinTest, EachSpinPaysThePrizeThatStopsUnderThePointer) {
    // Emptied stacks leave room for a stone parts prize to be paid in full.
    Open("stage FossilStonePartItemsOnStack0 0\nstage FossilStonePartItemsOnStack1 0\n"
         "stage FossilStonePartItemsOnStack2 0");
    MainLayer& z = zoo();
    const double durations[] = {0.1, 0.15, 0.2, 0.12};
    int spins = z.SpinAndWinSpinsCount;
    for (const double seconds : durations) {
        for (const float direction : {1.0f, -1.0f}) {
            SCOPED_TRACE(testing::Message() << seconds << " s, direction " << direction);
            play("until \"Spin the roulette!\" 4");
            // Above the hub; the way back is another chord, so that no spin undoes the one before.
            const float y = direction > 0 ? 200 : 260;
            game.Drag(FromCentre(-450 * direction, y), FromCentre(450 * direction, y), seconds);
            // The spin is charged as soon as the drag ends, before the prize is known.
            EXPECT_EQ(z.SpinAndWinSpinsCount, --spins);
            play("expect no picture ui_close.png\nuntil \"Tap to collect reward\" 7");

            const auto won =
                Shown([](const ShownItem& item) { return item.tag == static_cast<int>(ButtonTag::Collect); });
            ASSERT_EQ(won.size(), 1u);
            const std::string prize = won.front().text;
            EXPECT_EQ(PrizeUnderPointer(), prize);
            const std::string text = RewardText();
            // The number leads the text, so "3h PROFITS" gives 3. "PAWBOX" has no digits and gives
            // 0, which is why its entry below accepts one to three boxes instead.
            const int amount = std::atoi(text.c_str());
            const BigNumber cashBefore = z.Cash;
            const BigNumber cashWithPrize = z.Cash + z.GetCashProductionPerTime(amount * kSecondsPerHour);
            const int gems = z.Gems;
            const int pawboxes = z.UnclaimedPawboxCount;
            const int fossilCoins = z.FossilCoins;
            const int mythicalCoins = z.MythicalCoins;
            const int room = z.GetFossilStonePartItemsCountToMax();
            play("taptag 80");

            // What changed, and whether by the prize's amount.
            const struct {
                std::string_view picture;
                bool changed, inFull;
            } payments[] = {
                {"spinandwin_reward_cash.png", z.Cash != cashBefore,
                 z.Cash == cashWithPrize && text.ends_with("h PROFITS")},
                {"spinandwin_reward_gem.png", z.Gems != gems, z.Gems == gems + amount},
                {"spinandwin_reward_pawbox.png", z.UnclaimedPawboxCount != pawboxes,
                 z.UnclaimedPawboxCount > pawboxes && z.UnclaimedPawboxCount <= pawboxes + 3 && text == "PAWBOX"},
                {"spinandwin_reward_fossilcoin.png", z.FossilCoins != fossilCoins,
                 z.FossilCoins == fossilCoins + amount},
                {"spinandwin_reward_mythicalcoin.png", z.MythicalCoins != mythicalCoins,
                 z.MythicalCoins == mythicalCoins + amount},
                {"spinandwin_reward_fossilstoneitems.png", z.GetFossilStonePartItemsCountToMax() != room,
                 z.GetFossilStonePartItemsCountToMax() == room - amount},
            };
            // Exactly one counter may move, and it must belong to the picture shown. The inFull
            // values of the other entries mean nothing, since an amount of 0 makes several of them
            // true.
            EXPECT_EQ(std::ranges::count_if(payments, [](const auto& payment) { return payment.changed; }), 1) << text;
            const auto paid =
                std::ranges::find_if(payments, [&](const auto& payment) { return payment.picture == prize; });
            ASSERT_NE(paid, std::end(payments)) << prize;
            EXPECT_TRUE(paid->changed && paid->inFull) << text;
        }
    }
}

TEST_F(SpinAndWinTest, AFreeSpinFarAheadShowsItsWholeWait) {
    // 30000 days and 12 hours: more milliseconds than an int holds.
    Open("");
    // Set after Open so that its waits take nothing off the time. The total is 720012 hours, which
    // one second later reads 720011h 59m and some seconds.
    zoo().NextFreeSpinAndWinTime = Dates::GetTimeIntervalSinceOSRefDate() + 2'592'043'200.0;
    play("wait 1\nexpect \"720011h 59m\"");
}

TEST_F(SpinAndWinTest, TheFirstVisitIsLoggedWithWhetherAFreeSpinWasClaimed) {
    Open("stage FirstSpinAndWinDone 0\nstage NextFreeSpinAndWinTime double 0");
    play("wait 3\ntap \"ui_close.png\"\nwait 1");
    EXPECT_TRUE(logged("analytics: first_spinandwin item_name=no"));
    EXPECT_EQ(saved("FirstSpinAndWinDone"), "1");

    // Clearing the flag makes the next visit count as a first one again, and clearing the log
    // keeps the earlier "no" from failing the last check.
    zoo().FirstSpinAndWinDone = false;
    log.clear();
    play("tap \"hud_spinandwin.png\"\nwait 3\ntap \"Claim\"\nuntil no \"Video stand-in\" 15\nwait 1\n"
         "tap \"ui_close.png\"\nwait 1");
    EXPECT_TRUE(logged("analytics: first_spinandwin item_name=yes"));
    EXPECT_FALSE(logged("item_name=no"));
}

} // namespace
} // namespace verdantia
