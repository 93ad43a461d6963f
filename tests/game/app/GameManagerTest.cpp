#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "framework/app/AppConfig.h"
#include "framework/services/AdManager.h"
#include "framework/services/FacebookManager.h"
#include "framework/services/LocalizationManager.h"
#include "framework/ui/MenuScene.h"
#include "game/zoo/MainLayer.h"
#include "platform/BridgeMethods.h"
#include "platform/Platform.h"
#include "support/GameTest.h"

namespace verdantia {
namespace {

using platform::SharePlatform;
using platform::ShareState;

using Launch = GameTest;

TEST_F(Launch, TheStoreKindChoosesTheVideoNetworks) {
    const std::pair<std::string, const char*> cases[] = {
        {"plain", "AdMob,UnityAds,Chartboost,AdColony"}, {"samsung", ""}, {"amazon", "Chartboost,AdColony"}};
    for (const auto& [package, providers] : cases) {
        game.options.settings = {"app.package_name=com." + package};
        game.Relaunch();
        EXPECT_EQ(AppConfig::Instance().getVideoAdProviders(), providers);
    }
    EXPECT_EQ(AdManager::Instance().videoAdSelectionMode, AdSelectionMode::FirstReady);
}

TEST_F(Launch, LeavingTheLoadingScreenEarlyDoesNotSaveOverTheGame) {
    TemporaryFolder folder;
    // A second game with its own folder. No frame is played after its launch, so it goes to the
    // background before the zoo exists; saving then would write over the 77 gems with a zoo that
    // was never loaded.
    DesktopGame loading({.dataFolder = folder.path(), .headless = true}, {});
    loading.engine.savedValues().setInt("Gems", 77);
    loading.Launch();
    loading.engine.enterBackground();
    EXPECT_EQ(GetMainLayer(), nullptr);
    EXPECT_EQ(loading.engine.savedValues().getInt("Gems"), 77);
}

TEST_F(Launch, AnUnreadableSaveIsKeptAndThePlayerIsTold) {
    TemporaryFolder folder;
    const std::string rubbish(5000, 'x');
    ASSERT_TRUE(writeFile(folder.path() + "defaults.db", rubbish));
    game.options.engine.dataFolder = folder.path();
    game.Launch();

    const std::string keptAs = Engine::get().savedValues().movedAsideTo();
    EXPECT_EQ(readFile(keptAs), rubbish);
    EXPECT_TRUE(logged("could not be read and was moved to " + keptAs));
    play("expect screen 44");
    // The temporary folder goes at the end of this function, before the fixture's game does, so
    // the game has to end first.
    game.Kill();
}

TEST_F(Launch, AGameLeavesNothingBehind) {
    // Taken before the script plays, this is the count that quitting has to return to. The
    // relaunch in the middle makes leftovers of either game show.
    const int before = RefCounted::liveCount();
    play("wait 2 \n relaunch 600 \n wait 2");
    game.Quit();
    EXPECT_EQ(RefCounted::liveCount(), before);
    EXPECT_EQ(GameManager::Singleton, nullptr);
    EXPECT_EQ(AdManager::Singleton, nullptr);
    EXPECT_EQ(FacebookManager::Singleton, nullptr);
    EXPECT_EQ(LocalizationManager::Singleton, nullptr);
}

using Saving = GameTest;

TEST_F(Saving, ClosingSavesAndACrashKeepsTheLastSave) {
    zoo().Gems = 41;
    game.Relaunch();
    EXPECT_EQ(zoo().Gems, 41);
    // This value is never saved. The crash has to fall back to the 41 that closing the game saved
    // at the relaunch.
    zoo().Gems = 42;
    play("crash");
    EXPECT_EQ(zoo().Gems, 41);
}

TEST_F(Saving, ACloudSaveIsMarkedAndDatedOnlyWhereThereIsACloud) {
    EXPECT_FALSE(manager().HasStateStoredOnCloud());

    game.options.settings = {"app.package_name=com.amazon"};
    play("relaunch \n wait 1");
    EXPECT_EQ(manager().GetCloudSaveTimestamp(), 0);
    EXPECT_TRUE(manager().SaveState(true));
    EXPECT_TRUE(manager().HasStateStoredOnCloud());
    // The save is dated by the game's clock, which stands one second past its starting value after
    // the wait.
    EXPECT_NEAR(manager().GetCloudSaveTimestamp(), game.options.clock + 1, 0.001);
}

TEST_F(Saving, AFailedCloudWriteIsReported) {
    game.options.settings = {"app.package_name=com.amazon"};
    play("wait 1");
    // The bridge now answers that the sync failed, and SaveState must pass that on rather than
    // report only its local write.
    platform::Platform::get().bridge.define(platform::gamecircle::kCloudSyncFailed, [] { return true; });
    EXPECT_FALSE(manager().SaveState(true));
}

using Music = GameTest;

TEST_F(Music, NeverPlaysTwiceAndStaysStoppedAfterARestartedLoop) {
    manager().PlayMusic();
    manager().PlayMusic();
    int starts = 0;
    // Set after both PlayMusic calls, so it counts only what StopAllAudio sets off. The music that
    // was wanted starts again, and once, although it was asked for twice.
    Engine::get().audio().onPlay = [&starts](std::string_view name) { starts += name == "music.mp3"; };
    manager().StopAllAudio();
    game.Wait(0.1);
    EXPECT_EQ(starts, 1);

    // Once the music is no longer wanted, stopping all audio has nothing to start again, so the
    // count stays at 1.
    manager().StopMusic();
    manager().StopAllAudio();
    game.Wait(0.1);
    EXPECT_EQ(starts, 1);
}

class Shares : public GameTest {
protected:
    // Stands in for a screen that waits for a share, and keeps each result in the order told.
    struct Listener : MenuLayer {
        void OnSocialShareDone(ShareResult result) override { results.push_back(result); }
        std::vector<ShareResult> results;
    };

    /// What the screens are told of a share that goes through these reports.
    std::vector<ShareResult> share(const std::vector<platform::ShareResponse>& reports) {
        // Marks a share as under way before the reports come in. The exchange empties the list, so
        // each call returns only what arrived since the last one.
        manager().shareInProgress = true;
        for (const auto& report : reports) manager().onShareState(report);
        return std::exchange(listener->results, {});
    }

    // Made after the game test's own set-up, since it needs the manager's menu scene. The scene
    // owns it, and the pointer is only for reading.
    Listener* listener = manager().menuScene->addChild(make<Listener>());
};

TEST_F(Shares, TheFirstFinalReportDecides) {
    EXPECT_TRUE(share({{ShareState::SheetShown}, {ShareState::PlatformChosen, "", SharePlatform::Mail}}).empty());
    // The first report ends the share, so the Failed that follows finds none to finish and is not
    // passed on.
    EXPECT_EQ(share({{ShareState::Shared}, {ShareState::Failed}}), std::vector{ShareResult::Shared});
    EXPECT_EQ(share({{ShareState::ChoiceCancelled}}), std::vector{ShareResult::Cancelled});
    EXPECT_EQ(share({{ShareState::Failed, "", SharePlatform::Mail}}), std::vector{ShareResult::Failed});
}

TEST_F(Shares, ComingBackFinishesOnlyTheShareWhoseTargetNeverReports) {
    share({{ShareState::PlatformChosen, "", SharePlatform::Twitter}});
    game.Away(5);
    // Without reports, this call only collects what coming back brought. It also marks a new share
    // as under way with no target chosen, so the second return must report nothing.
    EXPECT_EQ(share({}), std::vector{ShareResult::Shared});
    game.Away(5);
    EXPECT_TRUE(listener->results.empty()) << "the earlier share's target is forgotten";
}

TEST_F(Shares, AFailureOnTheSocialNetworkIsExplained) {
    const platform::ShareResponse noApp{ShareState::Failed, "FB Dialog share need fb app", SharePlatform::Facebook};
    EXPECT_EQ(share({noApp}), std::vector{ShareResult::NotLoggedIn});

    FacebookManager::Instance().LogIn([](bool) {});
    game.Wait(0.5);
    EXPECT_EQ(share({{ShareState::Failed, "other", SharePlatform::Facebook}}), std::vector{ShareResult::Failed});
    // The same error now means something else: before the login it was taken as not being logged
    // in, and after it the app is what is missing.
    EXPECT_EQ(share({noApp}), std::vector{ShareResult::AppMissing});
    play(R"(until "You need to install the Facebook App!" 1)");
}

} // namespace
} // namespace verdantia
