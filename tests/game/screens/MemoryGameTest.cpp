/*
 * Plays memory games through the real screen, tapping cards at their positions and reading state,
 * pictures and time left from the layer. The helpers look up the face down cards, so a test can
 * make a pair or a miss at will. A game goes from Dealt, or from Waiting until a free one is due,
 * through Playing to GameOver, with PairFound and Shuffling in between. Coins, gems and the next
 * free time are read from the zoo, and sounds come from a listener on the engine's audio.
 */
#include "desktop/DesktopGame.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "framework/ui/MenuScene.h"
#include "game/screens/minigames/MythicalMemoryGameLayer.h"
#include "game/zoo/MainLayer.h"
#include "support/GameTest.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <vector>

namespace verdantia {
namespace {

using Memory = MythicalMemoryGameLayer;
using State = Memory::GameState;
using Card = Memory::CardState;

/// Plays the memory game as a player who has seen every card.
class MemoryGameTest : public GameTest {
protected:
    // Starting without coins lets the tests compare the zoo's total directly with what a game
    // paid.
    void SetUp() override { play("include fixtures/late-zoo.txt\nstage MythicalCoins 0\nrelaunch\nwait 1"); }

    static Memory& Screen() { return *MainLayer::GetMenuScene().GetMenuLayer<Memory>(ScreenId::MythicalMemoryGame); }

    /// From the side strip, as a player opens it.
    Memory& Open() {
        play("taptag 62\nexpect screen 42\nwait 0.5");
        return Screen();
    }

    // Cells are numbered row by row: cell kColumns + 1 is row 1, column 1.
    void TapCard(int cell) { game.Tap(Screen().GetCardPosition(cell / Memory::kColumns, cell % Memory::kColumns)); }

    /// Each picture face down on the board, with its cells.
    static std::map<int, std::vector<int>> FaceDownCards() {
        // Ordered by picture, with rising cells, so begin() names the same pair until the board
        // changes. A picture with one card turned up has a single cell here.
        std::map<int, std::vector<int>> cards;
        for (int cell = 0; cell < Memory::kCellCount; ++cell) {
            if (Screen().GetCardState(cell) == Card::FaceDown) cards[Screen().GetCardPicture(cell)].push_back(cell);
        }
        return cards;
    }

    /// Turns the first pair on the board and waits until it has gone.
    void TakePair() {
        // Copied, since the map is a temporary that ends with this statement. At least one pair
        // has to be left.
        const std::vector<int> pair = FaceDownCards().begin()->second;
        TapCard(pair[0]);
        TapCard(pair[1]);
        game.Wait(0.6);
    }

    /// Two cards of different pictures.
    std::pair<int, int> AMiss() {
        // Takes the two lowest pictures, so at least two have to be face down. With three or more,
        // rbegin() is still a different one.
        const auto cards = FaceDownCards();
        return {cards.begin()->second[0], std::next(cards.begin())->second[0]};
    }

    // Works only while the clock runs and more than the given seconds are left.
    void WaitUntilSecondsLeft(float seconds) { game.Wait(Screen().GetTimeLeft() - seconds); }

    /// Names of the sounds that start from now on.
    std::vector<std::string>& ListenToSounds() {
        // Appends to what the list already holds, so a caller that listens again clears it first.
        Engine::get().audio().onPlay = [this](std::string_view name) { sounds.emplace_back(name); };
        return sounds;
    }

    /// Whether the tick-tock is still wanted: the zoo starts every wanted loop again that has stopped.
    bool IsTickTockKeptGoing() {
        // With all audio stopped, a loop that is still wanted is heard starting once within 0.1 s,
        // and one no longer wanted stays silent.
        sharedGameManager().StopAllAudio();
        ListenToSounds().clear();
        game.Wait(0.1);
        return std::ranges::count(sounds, "ticktock.wav") == 1;
    }

    std::vector<std::string> sounds;
};

TEST_F(MemoryGameTest, EachDealHoldsTwelveDifferentPicturesTwiceEach) {
    std::map<int, int> dealtTimes;
    for (int deal = 0; deal < 6; ++deal) {
        Memory& screen = Open();
        ASSERT_EQ(screen.GetState(), State::Dealt);
        const auto cards = FaceDownCards();
        EXPECT_EQ(cards.size(), 12u);
        for (const auto& [picture, cells] : cards) {
            EXPECT_EQ(cells.size(), 2u) << picture;
            EXPECT_GE(picture, 0);
            EXPECT_LT(picture, Memory::kPictureCount);
            ++dealtTimes[picture];
        }
        play("taptag 139\nexpect screen -1\nwait 0.5");
    }
    // More than twelve pictures over six deals show that the choice changes, and not only the
    // places.
    EXPECT_GT(dealtTimes.size(), 12u);
}

TEST_F(MemoryGameTest, APerfectGamePaysAllItsCoinsWhileTheLastAreStillFlyingToTheCounter) {
    Open();
    const double start = Dates::GetTimeIntervalSinceOSRefDate();
    for (int pair = 1; pair <= Memory::kPairCount; ++pair) {
        // Taken before the pair goes: its first entry is the pair that TakePair removes, and
        // erasing it gives the cards expected after the shuffle.
        const auto before = FaceDownCards();
        TakePair();
        // Pairs 3, 6 and 9 are followed by a shuffle. The twelfth also divides by three but ends
        // the game.
        if (pair % 3 != 0 || pair == Memory::kPairCount) {
            EXPECT_NE(Screen().GetState(), State::Shuffling) << pair;
            continue;
        }
        // A shuffle moves the cards that are left, and no more than those.
        ASSERT_EQ(Screen().GetState(), State::Shuffling) << pair;
        auto left = before;
        left.erase(left.begin());
        game.Wait(1.8);
        EXPECT_EQ(Screen().GetState(), State::Playing);
        const auto after = FaceDownCards();
        EXPECT_EQ(after.size(), left.size());
        for (const auto& [picture, cells] : left) {
            ASSERT_EQ(after.count(picture), 1u) << picture;
            EXPECT_EQ(after.at(picture).size(), 2u) << picture;
        }
    }

    ASSERT_EQ(Screen().GetState(), State::GameOver);
    play("expect \"BRAVO! YOU FOUND ALL PAIRS!\"\nexpect \"You collected 144\"\nexpect \"in 12 tries\"");
    EXPECT_EQ(zoo().MythicalCoins, 144);
    EXPECT_GE(zoo().NextFreeMythicalMemGameTime, start + 6 * kSecondsPerHour);
    // The zoo has the coins at once, while the counter on the screen reaches 144 only within the
    // next half second.
    play("expect no \"x144\"\nwait 0.5\nexpect \"x144\"");
    EXPECT_EQ(zoo().MythicalCoins, 144);
}

TEST_F(MemoryGameTest, APairThatTheClockRunsOutOnCountsAndItsCoinsAreKeptWhenTheScreenClosesBeforeTheyLand) {
    Open();
    TakePair();
    // With 0.2 s left the pair is tapped in time, but the clock reaches zero while it is still in
    // PairFound. The end has to wait for that state, so that both pairs count.
    WaitUntilSecondsLeft(0.2f);
    const std::vector<int> pair = FaceDownCards().begin()->second;
    TapCard(pair[0]);
    TapCard(pair[1]);
    game.Wait(0.2);
    EXPECT_EQ(Screen().GetTimeLeft(), 0);
    EXPECT_EQ(Screen().GetState(), State::PairFound);

    ListenToSounds();
    game.Wait(0.45);
    ASSERT_EQ(Screen().GetState(), State::GameOver);
    EXPECT_EQ(std::ranges::count(sounds, "timeout.wav"), 1);
    play("expect \"GAME OVER!\"\nexpect \"You collected 4\"\nexpect \"in 2 tries\"\nwait 0.05\ntaptag 139\n"
         "expect screen -1");
    EXPECT_EQ(zoo().MythicalCoins, 4);
    game.Wait(0.5);
    EXPECT_EQ(zoo().MythicalCoins, 4);
}

TEST_F(MemoryGameTest, OnlyAFaceDownCardTurnsAndNoThirdWhileTwoWaitToTurnBack) {
    Open();
    const auto [first, second] = AMiss();
    const int third = FaceDownCards().rbegin()->second[0];
    TapCard(first);
    // Listening starts after the first tap, so that tap's own sound is not counted.
    ListenToSounds();
    TapCard(first);
    EXPECT_EQ(std::ranges::count(sounds, "disabled.wav"), 1);
    EXPECT_EQ(std::ranges::count(sounds, "tap_card.wav"), 0);

    TapCard(second);
    TapCard(third);
    EXPECT_EQ(Screen().GetCardState(third), Card::FaceDown);
    game.Wait(0.7);
    for (const int cell : {first, second}) EXPECT_EQ(Screen().GetCardState(cell), Card::FaceDown);
    TapCard(third);
    EXPECT_EQ(Screen().GetCardState(third), Card::FaceUp);

    // The miss is the one try, and the lone third card adds none.
    play("until \"GAME OVER!\" 41\nexpect \"You collected 0\"\nexpect \"in 1 tries\"");
}

TEST_F(MemoryGameTest, AFreeGameThatComesDueWhileTheScreenIsOpenCostsNothing) {
    zoo().NextFreeMythicalMemGameTime = Dates::GetTimeIntervalSinceOSRefDate() + 2;
    Memory& screen = Open();
    ASSERT_EQ(screen.GetState(), State::Waiting);
    const int gems = zoo().Gems;
    // Opening took part of the 2 seconds but not all, so the free game comes due within this wait.
    game.Wait(2);
    EXPECT_EQ(screen.GetState(), State::Dealt);

    TapCard(0);
    play("until \"GAME OVER!\" 41\nwait 1.5\nexpect \"Play now for 5\"");
    // The button still names its price, but the free game is due by the time of the tap, which has
    // to deal it and leave the gems alone.
    zoo().NextFreeMythicalMemGameTime = Dates::GetTimeIntervalSinceOSRefDate();
    play("wait 0.1\ntap \"Play now for 5\"");
    EXPECT_EQ(screen.GetState(), State::Dealt);
    EXPECT_EQ(zoo().Gems, gems);
}

TEST_F(MemoryGameTest, AFreeGameFarAheadShowsItsWholeWait) {
    // 30000 days and 12 hours: more seconds than an int holds.
    zoo().NextFreeMythicalMemGameTime = Dates::GetTimeIntervalSinceOSRefDate() + 2'592'043'200.0;
    Open();
    // Opening the screen has already used a moment, and parts of a minute are cut off, so the 12
    // hours read 11h 59m.
    play("expect \"Next free play in: 30000d 11h 59m\"");
}

TEST_F(MemoryGameTest, HidingTheScreenStopsTheTickTock) {
    Open();
    TapCard(0);
    // The tick-tock is not yet wanted with 11 s left, but is with about 9.4 s left, after the
    // first check and the wait.
    WaitUntilSecondsLeft(11);
    EXPECT_FALSE(IsTickTockKeptGoing());
    game.Wait(1.5);
    EXPECT_TRUE(IsTickTockKeptGoing());

    // As a game loaded from the cloud does.
    MainLayer::GetMenuScene().HideOverlayMenu(false);
    EXPECT_FALSE(IsTickTockKeptGoing());
}

TEST_F(MemoryGameTest, BeforeTheEighthPlotTheScreenIsLockedButCanBeClosed) {
    constexpr const char* kLocked = "expect \"Unlock the 8th plot to begin playing the mythical memory game!\"";
    play(fmt::format("stage AnimalPlotsUnlocked 7\nrelaunch\nwait 1\nopen 42\nwait 0.5\n{}", kLocked));
    // The card is there, but a tap must not start the game, so the state stays Dealt.
    TapCard(0);
    EXPECT_EQ(Screen().GetState(), State::Dealt);
    play("taptag 139\nexpect screen -1");

    // Nor do the buttons show through the veil.
    play(fmt::format("stage NextFreeMythicalMemGameTime double 1800003600\nrelaunch\nwait 1\nopen 42\nwait 0.5\n{}\n"
                     "expect no \"Play now for\"\nexpect no \"Watch a trailer\"\ntaptag 139\nexpect screen -1",
                     kLocked));
}

/// On a wide window and on a square one.
class MemoryGameLayoutTest : public GameTest, public ::testing::WithParamInterface<std::string_view> {
protected:
    void SetUp() override {
        // Set ahead of the script, so that the game it relaunches is laid out for this size.
        SetWindowSize(game.options.engine, GetParam());
        play("include fixtures/late-zoo.txt\nrelaunch\nwait 1");
    }

    /// Whether the gem or the collection link at the left overlaps the picture.
    static bool LinksOverlap(std::string_view picture) {
        const std::vector<ShownItem> items = ShownItems();
        const auto shown =
            std::ranges::find_if(items, [&](const ShownItem& item) { return item.ShowsPicture(picture); });
        // Reports a picture that is not shown. The check of end() below then keeps its box from
        // being read, and the returned false does not hide the failure.
        EXPECT_NE(shown, items.end()) << picture;
        return shown != items.end() && std::ranges::any_of(items, [&](const ShownItem& item) {
                   return (item.ShowsPicture("hud_stats_label.png") || item.ShowsPicture("ui_icon_add.png") ||
                           item.ShowsPicture("ui_icon_browse.png")) &&
                          item.box.intersects(shown->box);
               });
    }
};

TEST_P(MemoryGameLayoutTest, TheLinksAtTheLeftClearTheBannerAndTheWindow) {
    play("taptag 62\nwait 1");
    EXPECT_FALSE(LinksOverlap("label_memgame_big.png"));
    play("tap \"ui_close.png\"\nwait 1");
    // With the next free game an hour away, the screen opens with the dialog that the second check
    // needs.
    zoo().NextFreeMythicalMemGameTime = Dates::GetTimeIntervalSinceOSRefDate() + kSecondsPerHour;
    play("taptag 62\nwait 1");
    EXPECT_FALSE(LinksOverlap("ui_memgame_dialog.png"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MemoryGameLayoutTest, ::testing::Values("1280x720", "1024x768"));

} // namespace
} // namespace verdantia
