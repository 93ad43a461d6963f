#include "platform/standins/StandIns.h"

#include "engine/Application.h"
#include "engine/net/Http.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextNode.h"
#include "platform/BridgeMethods.h"
#include "platform/Platform.h"
#include "platform/standins/DesktopLinks.h"
#include "support/EngineTest.h"

#include <utility>

namespace verdantia::platform {
namespace {

using Lines = std::vector<std::string>;

// The descriptors are in the form that JNI uses and are checked at compile time. ()Z takes nothing
// and gives a boolean; (D)Ljava/lang/String; takes a double and gives a string.
static_assert(utilities::kIsTablet.descriptor == "()Z");
static_assert(utilities::kTimeToDate.descriptor == "(D)Ljava/lang/String;");
static_assert(gamecircle::kCloudGetFloatForKey.descriptor == "(Ljava/lang/String;F)F");

/// Plays the game's part: it notes what it hears, and pauses while a video shows.
class StandInsTest : public EngineTest, public ChartboostListener, public ShareListener {
protected:
    struct Game : Application {
        explicit Game(Lines& heard) : heard(heard) {}
        bool onLaunch() override { return true; }
        void onEnterBackground() override { heard.push_back("background"); }
        void onEnterForeground() override { heard.push_back("foreground"); }
        Lines& heard;
    };

    StandInsTest() { launch(); }

    void launch() {
        installStandIns({}, {.openLinks = false});
        Platform::get().chartboost->setListener(this);
        Platform::get().share->setListener(this);
        engine->launch(std::make_unique<Game>(heard));
    }

    void relaunch() {
        // The old engine goes first, so that two never share the data folder. What is known after
        // this was kept in that folder.
        engine.reset();
        engine =
            std::make_unique<Engine>(EngineOptions{.dataFolder = folder.path(), .headless = true, .clock = &clock});
        launch();
    }

    // Empties the list as it returns it, so each check sees only what came since the last one.
    Lines takeHeard() { return std::exchange(heard, {}); }

    // Pauses the engine as the game does, so the video has to run on and finish while the engine
    // is paused.
    void onChartboostDisplayed(std::string_view) override {
        heard.push_back("displayed");
        engine->pause();
    }
    void onChartboostDismissed(std::string_view) override {
        heard.push_back("dismissed");
        engine->resume();
    }
    void onChartboostReward(std::string_view, int) override { heard.push_back("reward"); }
    void onChartboostClosed(std::string_view) override { heard.push_back("closed"); }
    void onChartboostCached(std::string_view) override {}
    bool onChartboostShouldDisplay(std::string_view) override { return true; }
    void onChartboostClicked(std::string_view) override {}
    void onChartboostLoadFailed(std::string_view) override {}
    void onChartboostClickNotRecorded(std::string_view) override {}
    void onChartboostConfirmation() override {}
    void onChartboostStoreCompleted() override {}

    void onShareState(const ShareResponse& response) override {
        heard.push_back(response.state == ShareState::Shared ? "shared" : "not shared");
    }

    Lines heard;
};

TEST_F(StandInsTest, AVideoPaysWhenWatchedAndNotWhenSkipped) {
    Chartboost& videos = *Platform::get().chartboost;
    videos.show(kVideoAd);
    // Asking again while a video is on its way must not queue a second: the list shows one
    // "displayed".
    videos.show(kVideoAd);
    EXPECT_EQ(takeHeard(), Lines{});
    wait(2.5);
    EXPECT_EQ(takeHeard(), Lines{"displayed"});
    wait(1);
    EXPECT_EQ(takeHeard(), (Lines{"reward", "closed", "dismissed"}));
    EXPECT_EQ(engine->systemOverlay(), nullptr);

    videos.show(kVideoAd);
    wait(1);
    Vec2 skip;
    // Finds the button by its text and takes the middle of its box, so the test does not depend on
    // the layout of the overlay.
    forEachShown(*engine->systemOverlay(), [&](Node& node, const Rect& box) {
        if (const auto* label = dynamic_cast<TextNode*>(&node); label && label->text() == "Skip") skip = box.centre();
    });
    tap(skip);
    // Longer than a whole video, which took at most 3.5 s above, so a reward that came late in
    // spite of the skip would be noticed.
    wait(5);
    EXPECT_EQ(takeHeard(), (Lines{"displayed", "closed", "dismissed"}));
    EXPECT_EQ(engine->files().missing(), Lines{});
}

TEST_F(StandInsTest, OnlyRealWebAndMailLinksOpenButEveryLinkLeavesAndComesBack) {
    // The host alone decides about .invalid: in a query it does no harm, while behind a user name,
    // in capitals and before a port it is still found. A mail link needs a recipient, and other
    // schemes do not open.
    const std::pair<std::string, bool> kLinks[] = {
        {"https://example.org/a?b=.invalid", true},
        {mailtoLink("Hi", "", "help@example.org"), true},
        {"https://user@www.Example.INVALID:8080/", false},
        {mailtoLink("Hi", "", "help@example.invalid"), false},
        {mailtoLink("a@b.org", "", ""), false},
        {"file:///etc/passwd", false},
        {"market://details?id=x", false},
        {"", false},
    };
    for (const auto& [url, opens] : kLinks) {
        bool launched = false;
        // Stands for the system's opener. The assignment also gives the true that reports success.
        DesktopLinks links([&](const std::string&) { return launched = true; });
        EXPECT_EQ(links.open(url), opens) << url;
        EXPECT_EQ(launched, opens) << url;
        EXPECT_EQ(takeHeard(), Lines{});
        // The game leaves and returns one frame after the call, for refused links as well.
        frame();
        EXPECT_EQ(takeHeard(), (Lines{"background", "foreground"}));
    }
    // The marks that would begin another field are escaped, so "&bcc=y" stays part of the body and
    // adds no recipient. The @ of the address is kept.
    EXPECT_EQ(mailtoLink("A, b", "x&bcc=y", "me?cc=z@example.org"),
              "mailto:me%3Fcc%3Dz@example.org?subject=A%2C%20b&body=x%26bcc%3Dy");
}

TEST_F(StandInsTest, LogInsAndTheCloudOutliveTheRun) {
    bridge().define(social::kNativeOnLogin,
                    [this](bool success) { heard.push_back(success ? "logged in" : "failed"); });
    bridge().call(social::kLogIn, false);
    bridge().call(gamecircle::kSignIn);
    frame();
    EXPECT_EQ(takeHeard(), (Lines{"logged in", "background", "foreground"}));
    const std::string id = bridge().call(social::kGetMeUserId);
    bridge().call(gamecircle::kCloudSetIntegerForKey, "gems", 5);
    bridge().call(gamecircle::kCloudSyncData);
    // Set after the sync and therefore lost: the next run reads 5.
    bridge().call(gamecircle::kCloudSetIntegerForKey, "gems", 6);

    relaunch();
    EXPECT_TRUE(bridge().call(social::kIsLoggedIn) && bridge().call(gamecircle::kIsSignedIn));
    EXPECT_TRUE(bridge().call(social::kGetMeDetails).starts_with("id=" + id + ",first_name=Z"));
    EXPECT_EQ(bridge().call(gamecircle::kCloudGetIntegerForKey, "gems", 0), 5);
    // Logging out is remembered as well, so the run after it has no user.
    bridge().call(social::kLogOut);
    relaunch();
    EXPECT_EQ(bridge().call(social::kGetMeUserId), "");
}

TEST_F(StandInsTest, AShareKeepsItsPictureOrSaysThatItFailed) {
    const ShareRequest request{.image = folder.path() + "share.png"};
    // The picture does not exist yet, so this share fails and the same request succeeds once the
    // file is written. Both answers come in the next frame, in the order of the calls.
    Platform::get().share->share(request);
    writeFile(request.image, "picture");
    Platform::get().share->share(request);
    frame();
    EXPECT_EQ(takeHeard(), (Lines{"not shared", "shared"}));
    // The picture has been copied under another name in the data folder.
    EXPECT_EQ(readFile(folder.path() + "shared.png"), "picture");
}

TEST_F(StandInsTest, ThePlaceholderPictureHostIsAnsweredWithoutTheNetwork) {
    // Zero would remain if no answer came within the frame.
    int status = 0;
    engine->http().send({.url = Platform::get().settings.graphBaseUrl + "7/picture"},
                        [&](const HttpResponse& response) { status = response.status; });
    frame();
    EXPECT_EQ(status, 404);
}

TEST_F(StandInsTest, NewIdsDifferAndLeaveTheGamesRandomNumbersAlone) {
    std::srand(1);
    const int draw = std::rand();
    // The same seed again, so the next rand() must repeat the first draw. It would differ if
    // making the two ids had used up numbers from the game's sequence.
    std::srand(1);
    const std::string id = bridge().call(utilities::kGenerateUUID);
    EXPECT_EQ(id.size(), 36u);
    EXPECT_NE(id, bridge().call(utilities::kGenerateUUID));
    EXPECT_EQ(std::rand(), draw);
}

TEST_F(StandInsTest, ReadsDatesInTheirZone) {
    // The first four name the same moment: 10:00 at +02:00 and 02:30 at -0530 are both 08:00 UTC.
    // 2028 is a leap year and 2027 is not, so 29 February 2027 gives 0, as do hour 24, a missing
    // time, an unknown zone and an offset out of range.
    const std::tuple<const char*, const char*, double> kDates[] = {
        {"2027-01-15 08:00:00", "UTC", kStartTime},
        {"2027-01-15 10:00:00", "+02:00", kStartTime},
        {"2027-01-15 02:30:00", "-0530", kStartTime},
        {"2027-01-15 09:00:00", "GMT+1", kStartTime},
        {"2028-02-29 00:00:00", "GMT", 1'835'395'200},
        {"2027-02-29 00:00:00", "UTC", 0},
        {"2027-01-15 24:00:00", "UTC", 0},
        {"2027-01-15", "UTC", 0},
        {"2027-01-15 08:00:00", "Mars", 0},
        {"2027-01-15 08:00:00", "+99", 0},
    };
    for (const auto& [date, zone, seconds] : kDates)
        EXPECT_EQ(bridge().call(utilities::kGetTimeIntervalFromDateInLocalTime, date, zone), seconds) << date << zone;
    // Summer time begins on 28 March 2027 in much of Europe and makes that local day 23 hours
    // long. The result must be a full day wherever the test runs.
    EXPECT_EQ(bridge().call(utilities::kGetTimeIntervalBetweenDates, "2027-03-28 00:00:00", "2027-03-29 00:00:00"),
              86400);
    EXPECT_EQ(bridge().call(utilities::kGetTimeIntervalBetweenDates, "soon", "2027-03-29 00:00:00"), 0);
    // The last digit of the day is left open, because in zones far west of UTC it is still the
    // 14th.
    EXPECT_TRUE(bridge().call(utilities::kTimeToDate, kStartTime).starts_with("2027-01-1"));
    EXPECT_EQ(bridge().call(utilities::kTimeToDate, 1e300), "");
}

} // namespace
} // namespace verdantia::platform
