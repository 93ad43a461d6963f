/*
 * Checks the services that the game reaches through its manager: the user store, audio switches
 * and loops, store links, dates, achievements, sprites, hit tests, messages and screen measures.
 * The fixture lets the engine adopt a manager and keeps a direct way to the saved values, so a
 * test can change or read them behind the manager's back. Platform features are supplied per test,
 * by defining bridge methods or setting a service on the shared Platform before the manager is
 * asked.
 */
#include "engine/audio/Audio.h"
#include "engine/io/SavedValues.h"
#include "engine/scene/Sprite.h"
#include "framework/extras/TextMessage.h"
#include "platform/BridgeMethods.h"
#include "platform/Platform.h"
#include "platform/standins/StandIns.h"
#include "support/EngineTest.h"
#include "support/TestGameManager.h"

namespace verdantia {
namespace {

using platform::Platform;
using platform::TargetPlatform;

class GameServices : public EngineTest {
protected:
    TestGameManager& manager = *engine->adopt(std::make_unique<TestGameManager>());
    SavedValues& local = engine->savedValues();
};

TEST_F(GameServices, TheUserStoreSkipsOnlyWritesOfTheValueLastSeen) {
    manager.UserStoreSetIntegerForKey("A", 1, false);
    manager.UserStoreSetIntegerForKey("A", 2, false);
    // Changed past the manager, which still has 2 as the last value seen. The next write of 2 is
    // therefore skipped and the 9 stays.
    local.setInt("A", 9);
    manager.UserStoreSetIntegerForKey("A", 2, false);
    EXPECT_EQ(local.getInt("A"), 9);
    EXPECT_EQ(std::tuple(manager.addedWrites, manager.updatedWrites, manager.skippedWrites), std::tuple(1, 1, 1));

    EXPECT_EQ(manager.UserStoreGetIntegerForKey("A", 0, false), 9) << "reads never come from the cache";
    // The read above made 9 the last value seen, so 2 now differs and is written.
    manager.UserStoreSetIntegerForKey("A", 2, false);
    EXPECT_EQ(local.getInt("A"), 2);

    manager.UserStoreSetStringForKey("A", "", false);
    EXPECT_EQ(local.getString("A", "absent"), "") << "another type always writes";

    // A read that finds nothing remembers the default it gave. Writing that same 3 is then
    // skipped, so the key stays absent until the memory is cleared.
    EXPECT_EQ(manager.UserStoreGetFloatForKey("B", 3, false), 3);
    manager.UserStoreSetFloatForKey("B", 3, false);
    manager.UserStoreSetFloatForKey("B", 4, true);
    EXPECT_FALSE(local.has("B"));
    manager.ClearMappedUserStoreValues();
    manager.UserStoreSetFloatForKey("B", 3, false);
    EXPECT_TRUE(local.has("B"));
}

TEST_F(GameServices, DoublesKeepSixDecimalsAndDamagedOnesReadAsTheDefault) {
    manager.UserStoreSetDoubleForKey("D", 0.1234567, false);
    EXPECT_EQ(local.getString("D"), "0.123457");
    EXPECT_EQ(manager.UserStoreGetDoubleForKey("D", 7, false), 0.123457);
    // A number must fill the whole text and be finite. Trailing letters, nan, inf and a value too
    // large for a double all give the default, 7.
    for (const char* damaged : {"", "abc", "1.5x", "nan", "inf", "1e999"}) {
        local.setString("D", damaged);
        EXPECT_EQ(manager.UserStoreGetDoubleForKey("D", 7, false), 7) << damaged;
    }
}

TEST_F(GameServices, EachSwitchSilencesItsOwnKindAndIsSavedWhenItChanges) {
    std::vector<std::string> played;
    engine->audio().onPlay = [&](std::string_view name) { played.emplace_back(name); };
    manager.SetMusicOn(true);
    manager.SetSoundsOn(false);
    EXPECT_EQ(PlaySound("buy"), manager.GetInvalidAudioId());
    // Music plays while sounds are off, because each kind has its own switch.
    manager.PlayAudio("music", false, 1, true);
    manager.SetSoundsOn(true);
    PlaySound("buy");
    // A name that already has an extension is used as it is; the bare names above got .wav as a
    // sound and .mp3 as music.
    PlaySound("music.mp3");

    EXPECT_EQ(played, (std::vector<std::string>{"music.mp3", "buy.wav", "music.mp3"}));
    // Music was on already, so setting it again saved nothing.
    EXPECT_FALSE(local.has("MusicOn"));
    EXPECT_TRUE(local.getBool("SoundsOn"));
}

TEST_F(GameServices, ADroppedLoopRestartsOnceItsSwitchAllowsUntilItIsStopped) {
    const int firstId = manager.PlayAudio("music", true, 0.25f, true);
    const LoopedAudioWrapper* loop = manager.GetLoopedAudioWrapper(firstId);
    ASSERT_NE(loop, nullptr);

    // Silences the loop but keeps its wrapper, which is what lets it come back later.
    manager.StopAllAudio();
    manager.SetMusicOn(false);
    manager.ValidateLoopedAudioWrappers();
    // With music off, a new loop is not even remembered, so it cannot start later by surprise.
    EXPECT_EQ(manager.GetLoopedAudioWrapper(manager.PlayAudio("music", true, 1, true)), nullptr);

    manager.SetMusicOn(true);
    manager.ValidateLoopedAudioWrappers();
    // The restart gives a new id in the same wrapper. The old id finds nothing any more, so a
    // caller should keep the wrapper and not the number.
    const int secondId = loop->audioId;
    EXPECT_EQ(engine->audio().state(secondId), Audio::State::Playing);
    EXPECT_EQ(manager.GetLoopedAudioWrapper(firstId), nullptr);

    // After this the wrapper is not read again; secondId was copied out beforehand.
    manager.StopLoopedAudio(loop);
    engine->audio().onPlay = [](std::string_view name) { ADD_FAILURE() << name << " came back"; };
    manager.ValidateLoopedAudioWrappers();
    EXPECT_EQ(engine->audio().state(secondId), Audio::State::Unknown);
}

TEST_F(GameServices, TheStoreKindComesFromThePackageNameOnceItCanBeRead) {
    EXPECT_EQ(manager.GetAndroidPlatform(), AndroidPlatform::Unknown);
    EXPECT_FALSE(manager.OpenAppStore(0, true));

    // Case matters, so com.Amazon does not count as Amazon. Where two names occur, Amazon goes
    // before Samsung and Samsung before Opera, whatever their order in the text.
    const std::pair<std::string, AndroidPlatform> cases[] = {{"com.Amazon", AndroidPlatform::Default},
                                                             {"samsung.amazon", AndroidPlatform::Amazon},
                                                             {"x.opera", AndroidPlatform::Opera},
                                                             {"opera.samsung", AndroidPlatform::Samsung}};
    for (const auto& entry : cases) {
        Platform::get().bridge.define(platform::utilities::kGetAppPackageName, [name = entry.first] { return name; });
        // A new object for each case, so no earlier answer can be carried over.
        EXPECT_EQ(DeviceServices().GetAndroidPlatform(), entry.second) << entry.first;
    }

    struct AnyLink : platform::LinkOpener {
        // Accepts every address, so a refusal must come from the manager before it opens a link.
        bool open(const std::string&) override { return true; }
    };
    Platform::get().links = std::make_unique<AnyLink>();
    std::vector<int> listed;
    for (int game = -1; game < 20; ++game)
        if (manager.OpenAppStore(game, true)) listed.push_back(game);
    EXPECT_EQ(listed, (std::vector{6, 7, 8, 9, 10, 11, 12, 13, 16}));
}

TEST_F(GameServices, DaysAreCountedFromMidnightToMidnight) {
    platform::installStandIns({});
    EXPECT_EQ(Dates::GetDaysBetweenDateTimes("2027-03-01 00:01:00", "2027-03-01 23:59:00"), 0);
    // Two minutes apart, but with one midnight between them, so one day. The line above has almost
    // 24 hours and no midnight, so none.
    EXPECT_EQ(Dates::GetDaysBetweenDateTimes("2027-02-28 23:59:00", "2027-03-01 00:01:00"), 1);
    EXPECT_EQ(Dates::GetDaysBetweenDateTimes("2027-03-02 00:00:00", "2027-03-01 23:59:00"), -1);
    // The first text lacks its time and cannot be read. The -1 for this is also the honest answer
    // for one day back, so callers cannot tell the two apart.
    EXPECT_EQ(Dates::GetDaysBetweenDateTimes("2027-03-01", "2027-03-05 00:00:00"), -1);
    EXPECT_EQ(Dates::GetTimeIntervalFromDateInLocalTime("2027-01-15 08:00:00", "UTC"), kStartTime);
    EXPECT_EQ(Dates::GetTimeIntervalFromDateInLocalTime("2027-01-15 08:00:00", ""), 0);
}

TEST_F(GameServices, ReachingTheTargetUnlocksAnAchievementWhateverTheRounding) {
    struct Recorder : platform::GamesService {
        bool isSignedIn() const override { return signedIn; }
        void unlockAchievement(const std::string&) override { ++unlocks; }
        bool signedIn = false;
        int unlocks = 0;
    };
    Platform::get().bridge.define(platform::utilities::kGetAppPackageName, [] { return std::string("plain"); });
    Platform::get().gamesService = std::make_unique<Recorder>();
    auto& service = static_cast<Recorder&>(*Platform::get().gamesService);

    // Nobody is signed in, so this unlocks nothing, and signing in afterwards does not make up for
    // it.
    manager.UpdateAchievement("a", 5, 5, true);
    service.signedIn = true;
    // One step short must not be rounded up to done: 199 of 200 is 99.5 percent.
    for (int target = 1; target <= 200; ++target) manager.UpdateAchievement("a", target - 1, target, true);
    EXPECT_EQ(service.unlocks, 0);
    // Reaching the target must count for each size, even where a share worked out in floating
    // point could fall just under the whole.
    for (int target = 1; target <= 200; ++target) manager.UpdateAchievement("a", target, target, true);
    EXPECT_EQ(service.unlocks, 200);
}

TEST_F(GameServices, PicturesAskedForInTheBackgroundArriveOnReturn) {
    const Image dot{.width = 1, .height = 1, .pixels = {1, 2, 3, 255}};
    const std::string first = folder.path() + "first.png";
    const std::string second = folder.path() + "second.png";
    ASSERT_TRUE(dot.savePng(first) && dot.savePng(second));

    manager.OnApplicationEnterBackground();
    const Ref<Sprite> sprite = manager.SpriteCreate(first);
    // Replaces the request still waiting for this sprite, so on return only the second picture may
    // appear.
    manager.SpriteSetTexture(sprite, second);
    // Nobody holds this sprite, so the frame frees it while its picture is still awaited. The
    // return must cope with that.
    manager.SpriteCreate(first);
    frame(); // Frees whatever nobody holds.
    EXPECT_EQ(sprite->picture(), nullptr);

    manager.OnApplicationEnterForeground();
    EXPECT_EQ(sprite->pictureName(), second);
}

TEST_F(GameServices, HitTestsFollowTheParentsScaleAndPosition) {
    Node* parent = scene->addChild(make<Node>());
    parent->setPosition({100, 50});
    parent->setScale(2);
    Node* child = parent->addChild(make<Node>());
    child->setContentSize({20, 10});
    child->setAnchor({0.5f, 0});
    child->setPosition({10, 0});

    // The child covers 0 to 20 by 0 to 10 in its parent. Doubled and moved by (100, 50), that is
    // 100 to 140 by 50 to 70, and the edges belong to it.
    for (const Vec2 inside : {Vec2{100, 50}, Vec2{140, 70}})
        EXPECT_TRUE(manager.IsPointInNode(inside, child, true, true));
    for (const Vec2 outside : {Vec2{99, 50}, Vec2{141, 60}, Vec2{120, 71}, Vec2{10, 5}})
        EXPECT_FALSE(manager.IsPointInNode(outside, child, true, true));

    child->setVisible(false);
    // With the last argument false, the point is taken in the parent's own space, where (10, 5) is
    // inside. The argument before it asks for the node to be visible as well.
    EXPECT_TRUE(manager.IsPointInNode({10, 5}, child, false, false));
    EXPECT_FALSE(manager.IsPointInNode({10, 5}, child, true, false));
    EXPECT_FALSE(manager.IsPointInMenuItem({10, 5}, child));
}

TEST_F(GameServices, TextMessagesAreReusedOldestLastAndFreedOnlyOnce) {
    TextMessage* older = manager.CreateTextMessage("a", {}, 1, scene, 0);
    TextMessage* newer = manager.CreateTextMessage("b", {}, 1, scene, 0);
    manager.FreeAllTextMessages();
    // Frees a message that is already free. Were it put into the pool twice, "e" below would get
    // the same object that "d" is using.
    manager.FreeTextMessage(newer);
    EXPECT_TRUE(scene->children().empty());

    EXPECT_EQ(manager.CreateTextMessage("c", {}, 1, scene, 0), older);
    EXPECT_EQ(manager.CreateTextMessage("d", {}, 1, scene, 0), newer);
    EXPECT_NE(manager.CreateTextMessage("e", {}, 1, scene, 0), newer);
}

TEST_F(GameServices, OnlyAnIPhoneOfANotchedSizeShrinksTheLayout) {
    // The old engine must go first, since it holds the lock on the folder that the new one opens.
    engine.reset();
    engine = std::make_unique<Engine>(EngineOptions{
        .dataFolder = folder.path(), .windowWidth = 2688, .windowHeight = 1242, .headless = true, .clock = &clock});

    ScreenMetrics android;
    EXPECT_EQ(android.ScaleUnit(40), 40);
    EXPECT_FLOAT_EQ(android.DeprecatedGetDesignScreenWidth(), 2688.0f / 1242 * 768);

    Platform::get().target = TargetPlatform::IPhone;
    ScreenMetrics phone;
    // The factor is 33 / 40 = 0.825; the Android metrics above leave 40 alone on the same window.
    EXPECT_FLOAT_EQ(phone.ScaleUnit(40), 33);
    phone.deprecatedScaleMode = DeprecatedScaleMode::IPadNative;
    EXPECT_EQ(phone.DeprecatedGetDesignScreenHeight(), 1536);
    phone.deprecatedScaleMode = DeprecatedScaleMode::Native;
    EXPECT_EQ(phone.DeprecatedGetSizeScaleFactor(), 1);
    // The interface is a 4:3 area in the middle: 1242 * 4 / 3 = 1656 wide, so it starts at (2688 -
    // 1656) / 2 = 516 and ends at 2172.
    EXPECT_FLOAT_EQ(phone.DeprecatedGetUserInterfaceStartX(), 516);
    EXPECT_FLOAT_EQ(phone.DeprecatedGetUserInterfaceEndX(), 2172);
}

TEST(ImageResampling, SamplesHalfAPixelInsideAndClampsOvershoot) {
    const Image pair{.width = 2, .height = 1, .channels = 3, .pixels = {0, 40, 255, 255, 40, 0}};
    // Even at the same size this is no copy. The first pixel is read halfway between the two,
    // where 0 and 255 give 127.5, cut to 127; the second is read beyond the last pixel and takes
    // the edge. Three channels become four, with full alpha.
    EXPECT_EQ(ImageResampling::ResizeImage(pair, 2, 1).pixels,
              (std::vector<std::uint8_t>{127, 40, 127, 255, 255, 40, 0, 255}));
    EXPECT_EQ(ImageResampling::ResizeImage(pair, 1, 1).pixels, (std::vector<std::uint8_t>{127, 40, 127, 255}));
}

} // namespace
} // namespace verdantia
