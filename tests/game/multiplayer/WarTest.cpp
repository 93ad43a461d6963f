/*
 * Plays whole war seasons through the multiplayer window with scripted taps and compares three
 * views of the result: what the screen shows, what the zoo object holds, and what the test server
 * received. The fixture owns that server and points the game's settings at it. A test shapes the
 * replies through the server's state, then relaunches or opens the window so that the game asks
 * for them. Scripts run in order on one game, so each step builds on the screen and save left by
 * the step before it.
 */
#include "WarServer.h"
#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "game/multiplayer/MultiplayerLayer.h"
#include "game/zoo/AchievementGroup.h"
#include "game/zoo/MainLayer.h"
#include "support/GameTest.h"

namespace verdantia {
namespace {

class WarTest : public GameTest {
protected:
    // GameTest and the server member are both complete before this body runs, so Url() can be used
    // here. The settings must be in place before the fixture script is played, because both URLs
    // differ from those a game would otherwise hold.
    WarTest() {
        game.options.settings = {"server.url=" + server.Url(), "server.secret=fifteen-letters",
                                 "social.picture_host=" + server.Url() + "/"};
        play("include fixtures/late-zoo.txt");
    }

    // The name is staged and then the game is relaunched, so a test that calls this also starts a
    // fresh session. Server state that should be seen at launch has to be set before the call. An
    // empty name stands for a player who has yet to choose one.
    void startAs(std::string_view name) { play(fmt::format("stage PlayerName \"{}\"\nrelaunch\nwait 1", name)); }
    void openWars() { play("tap \"hud_multiplayer.png\"\nwait 0.5\nexpect screen 29"); }
    // The final expect makes this a check as well: if another window opens when this one closes,
    // the screen is not -1 and the test fails.
    void close() { play("tap \"ui_close.png\"\nwait 1\nexpect screen -1"); }
    // Each drag covers 550 units, so twelve cover 6600, and the wait inside the loop lets one drag
    // settle before the next begins.
    void scrollToEnd() { play("repeat 12\ndrag 1024 350 1024 900 0.2\nwait 1\nend"); }

    // The count goes into the script's repeat, the one placeholder in the text. The closing tap
    // leaves the spawn window, so the caller can go on with the zoo or the war window.
    void spawnAnimals(int count) {
        play(fmt::format(R"(
            tap "hud_spawn.png"
            wait 1
            repeat {}
                tap "spawn_enabled.png"
            end
            tap "ui_close.png")",
                         count));
    }

    // Builds the path under which a kept picture is expected, so that tests can ask both whether
    // it is shown and whether the file exists.
    static std::string picturePath(std::string_view socialId) {
        return fmt::format("{}fb_profile_picture_{}.jpg", Engine::get().files().writablePath(), socialId);
    }

    // Makes the bytes of a real PNG by saving a plain grey image and reading the file back. Every
    // call overwrites the same made.png, which is fine because the bytes are returned and the file
    // is not needed afterwards. The cast comes first so that the pixel count is multiplied as
    // size_t.
    static std::string pngOfSide(int side) {
        const std::string path = Engine::get().files().writablePath() + "made.png";
        const Image image{side, side, 3, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 3, 200)};
        EXPECT_TRUE(image.savePng(path));
        return readFile(path).value();
    }

    // As a member of the derived class it is built after GameTest and destroyed before it.
    WarServer server;
};

// Follows one player from an unnamed start through a refused name, an accepted name, rising scores
// and a season change. The name "Zoë" has a letter outside ASCII, so its trip to the server and
// back also covers the encoding.
TEST_F(WarTest, ASeasonIsPlayedFromTheNameToTheReward) {
    startAs("");
    openWars();
    play(R"(
        tap "icon_war.png"
        tap "Edit player profile"
        tap "icon_edit.png"
        type "Rival 007"
        tap "Okay"
        until "This name is already used!" 1
        until "you need to set profile name" 4
        tap "icon_edit.png"
        type "Zoë"
        tap "Okay"
        until picture icon_edit.png 1
        expect "Zoë"
        tap "Change"
        wait 0.5
        tap "avatar_17.png"
        until picture avatar_17.png 1
        expect "PLAYER SETTINGS")");
    close();
    // The screen has already shown the name and avatar, so these two lines prove that the server
    // got them as well.
    EXPECT_EQ(server->name, "Zoë");
    EXPECT_EQ(server->avatar, "17");

    // Spawning earns points, and the zoo submits them by itself.
    play("expect no \"- - -\"");
    // Five spawns are worth five points. That is too few to pass any of the hundred rivals, hence
    // the rank of 101 in the bubble.
    spawnAnimals(5);
    play("until picture hud_war_rank_bubble.png 40\nexpect \"101\"\nwait 40");
    EXPECT_EQ(server->warScore, 5);

    openWars();
    // The list is longer than the view, so Rival 100 must be out of sight at the top and Rival 001
    // out of sight at the end. Checking both ends shows that the scrolling worked.
    play("expect \"WAR SEASON #4\"\nexpect \"ends in: \"\nexpect \"Rival 001\"\nexpect no \"Rival 100\"");
    play("expect picture avatar_01.png");
    scrollToEnd();
    play("expect \"Rival 100\"\nexpect \"Zoë\"\nexpect picture avatar_17.png\nexpect no \"Rival 001\"");
    close();

    // Enough to pass the last rival.
    spawnAnimals(100);
    play("until picture hud_war_rank_bubble.png 200\nexpect \"+1\"");

    // The score is read from the running game instead of being written as a number, since the test
    // needs just that it survives the relaunch.
    const int earned = zoo().warScore;
    play("relaunch\nwait 1");
    EXPECT_EQ(zoo().warScore, earned);

    // The server moves on to season 5 while the game still knows season 4, and reports second
    // place. The next launch has to notice the difference.
    server->season = 5;
    server->endedSeasonPosition = 2;
    // The window for an ended season has no close button, so "Collect" is the way out of it.
    play(R"(
        relaunch
        until screen 31 1
        wait 0.5
        expect "WAR SEASON #4 HAS ENDED"
        expect no picture ui_close.png
        tap "Collect"
        wait 0.5)");
    close();
    // The second relaunch shows that the reward was stored and that the window does not come back
    // once it is paid.
    play(R"(
        relaunch
        wait 2
        expect screen -1
        expect Gems 1015
        expect UnclaimedPawboxCount 25
        expect SpinAndWinSpinsCount 14
        expect AwardWarTrophy2ndCount 1)");
    openWars();
    play("tap \"AWARDS\"\nexpect picture award_war_trophy_2nd.png\nexpect picture award_war_medal_silhouette.png");
}

TEST_F(WarTest, WithTheServerGoneTheTabsSaySoAndTheZooPlaysOn) {
    startAs("Zoe");
    // An empty leaderboard is a valid reply and reads "no scores". It has to stay distinct from a
    // server that does not answer, which is tested next.
    server->leaderboard = "";
    openWars();
    play("expect \"no scores\"");
    close();

    server.Stop();
    // The first pass plays nothing and tests the session that had already reached the server. The
    // second relaunches, so the game starts without any reply.
    for (const char* when : {"", "relaunch\nwait 1"}) {
        play(when);
        openWars();
        play("expect \"no internet connection?\"\nexpect no picture icon_hourglass.png");
        close();
    }

    openWars();
    // A failed update must give up the typed name and return to the old one, so "Zoe" is expected
    // again after the message.
    play(R"(
        tap "ui_settings.png"
        tap "icon_edit.png"
        type "Other"
        key enter
        until "Failed to update name!" 1
        until "Zoe" 4)");
    close();
    const BigNumber cash = zoo().Cash;
    play("wait 130\ndrag 300 300 1700 450 0.5\nwait 2");
    EXPECT_GT(zoo().Cash, cash);
}

TEST_F(WarTest, ASeasonPaysOnceEvenWhenItsWindowIsReplaced) {
    // Set before startAs, because its relaunch is what brings up the ended season.
    server->endedSeasonPosition = 7;
    startAs("Zoe");
    // The reward for this place is 24 hours of production, worked out before it is paid. The exact
    // comparison below also fails if it is paid twice.
    const BigNumber expectedCash = zoo().Cash + zoo().GetCashProductionPerTime(24 * kSecondsPerHour);

    // Replaced unpaid, it comes back; replaced once paid, it does not.
    play("expect screen 31\nopen 22\nwait 0.5\ntap \"ui_close.png\"\nwait 0.5\nexpect screen 31");
    // No wait separates the tap from the replacement, so the window goes away right after paying.
    // If it came back, close() would not find screen -1.
    play("tap \"Collect\"\nopen 22\nwait 0.5");
    close();

    EXPECT_EQ(zoo().Cash, expectedCash);
    EXPECT_EQ(saved("Gems"), "1005");
    EXPECT_EQ(saved("AwardWarMedalCount"), "1");
    EXPECT_EQ(saved("AchievementGroup15_Progress"), "1");
    EXPECT_EQ(saved("AchievementGroup16_Progress"), "1");
}

TEST_F(WarTest, WhateverTheServerSendsTheLeaderboardStaysInShape) {
    // The first record has invalid UTF-8, a control character, a line break and format marks in
    // its name, with a negative score. The second has a name of 50,000 letters, the largest int as
    // its score and a negative avatar.
    std::string records = "n=\xff\x01\n%s{}&s=-5&a=72&os=9,n=" + std::string(50'000, 'W') + "&s=2147483647&a=-1,";
    // Two records come before these, so each number equals the place in the list. That is what
    // makes "Extra 101" below the last of 101 rows.
    for (int place = 3; place <= 300; ++place) records += fmt::format("n=Extra {:03}&s=1&a=5&os=0,", place);
    server->leaderboard = records;
    startAs("Zoe");
    openWars();

    play("stats\nexpect picture avatar_00.png\nexpect no picture avatar_72.png");
    // The long name has to be cut to fit its row, so any item that shows part of it must stay
    // narrower than 600.
    for (const ShownItem& item : ShownItems()) {
        if (item.ShowsText("WWW")) {
            EXPECT_LT(item.box.width, 600);
        }
    }
    scrollToEnd();
    play("expect \"Extra 101\"\nexpect no \"Extra 102\"");
}

TEST_F(WarTest, OnlyRealPicturesAreKeptAndKeptOnesAreNotFetchedAgain) {
    startAs("Zoe");
    server->pictures = {{"empty", ""}, {"text", "<html>"}, {"huge", pngOfSide(2000)}, {"good", pngOfSide(100)}};
    // Six ids are listed but five requests are expected: "../good" would lead out of the picture
    // folder and is not fetched. "gone" has no entry among the pictures, so that request fails.
    server->leaderboard = "n=A&fb=empty,n=B&fb=text,n=C&fb=huge,n=D&fb=gone,n=E&fb=../good,n=F&fb=good";
    openWars();
    EXPECT_TRUE(IsPictureShown(picturePath("good")));
    EXPECT_EQ(server->pictureRequests, 5);
    for (const char* socialId : {"empty", "text", "huge", "gone"}) EXPECT_FALSE(readFile(picturePath(socialId)));
    close();

    // With F alone in the list, a further request could be for nothing but the kept picture, so an
    // unchanged count proves that the file was used.
    server->leaderboard = "n=F&fb=good";
    openWars();
    EXPECT_TRUE(IsPictureShown(picturePath("good")));
    EXPECT_EQ(server->pictureRequests, 5);
}

TEST_F(WarTest, RepliesThatOutliveTheirTabStillCount) {
    startAs("");
    // Registered before the player connects, so that the picture is there when the game asks for
    // it at the end of the test.
    server->pictures = {{"local-player", pngOfSide(100)}};
    openWars();

    // Each request leaves in the tap's last frame, so its reply finds the window closed.
    play("tap \"Connect\"\nopen 22\nwait 0.5");
    EXPECT_EQ(saved("Gems"), "1010");
    EXPECT_EQ(zoo().fbUserName, "Zookeeper");
    play("open 29\nopen 43\nopen 22\nwait 0.5");
    play("open 29\nwait 0.5\ntap \"ui_settings.png\"\ntap \"icon_edit.png\"\ntype \"Zoe\"\ntap \"Okay\"\nopen 22");
    // Checked before the wait, to prove that the reply is still to come although the window has
    // already been replaced.
    EXPECT_TRUE(zoo().updatingName);
    play("wait 0.5");
    EXPECT_EQ(zoo().playerName, "Zoe");

    // A window that is rebuilt in the middle of its picture pass starts a new one.
    play("open 29\nwait 0.1\nopen 29\nwait 0.5\nexpect picture avatar_01.png\ntap \"ui_settings.png\"");
    EXPECT_TRUE(IsPictureShown(picturePath("local-player")));
}

TEST_F(WarTest, TheWaitForANameEndsWithAnUpdateThatTheTabDidNotSend) {
    startAs("");
    openWars();
    // The update is started directly on the zoo, with the new name placed in playerNameTemp first.
    // The tab is selected afterwards, so it opens in the middle of an update it knows nothing
    // about.
    zoo().playerNameTemp = "Zoe";
    zoo().MPUpdateName({});
    GetMultiplayerLayer().SelectTab(MultiplayerTab::Settings);
    play("expect \"updating name\"\nwait 0.1\nexpect no \"updating name\"\nexpect \"Zoe\"");
}

TEST_F(WarTest, AShareThatNeedsALogInOpensTheSocialTabOnce) {
    startAs("Zoe");
    // The failed share opens the window by itself. When the player later opens it by hand, the
    // leaderboard must be back, so the jump to the social tab is used up the first time.
    zoo().OnSocialShareDone(ShareResult::NotLoggedIn);
    play("wait 0.5\nexpect \"Connect and get\"");
    close();
    openWars();
    play("expect \"Rival 001\"");
}

TEST_F(WarTest, WithoutASeasonTheLeaderboardCountsDownOrAsksForAnUpdate) {
    startAs("Zoe");
    zoo().warSeason = MPServer::kNoSeason;
    openWars();
    play("expect \"First war season starts in:\"\nexpect no \"WAR SEASON\"\nexpect no \"Rival\"");
    // The flag changes while the window is open, so the tab is tapped again to make it build its
    // content anew.
    zoo().needToUpdateGame = true;
    play("tap \"icon_war.png\"\nexpect \"You need to update the game\"\nexpect no picture label4.png");
}

} // namespace
} // namespace verdantia
