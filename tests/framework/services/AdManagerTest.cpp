/*
 * Drives the ad manager with fake networks and checks which calls it makes, what it queues and
 * which events it passes on. The fakes write their calls to a shared list and answer readiness
 * from a set that a test can change at any time. Reports come in the other way, through listeners,
 * native entry points or the manager's own methods, and end up as events. Queued requests depend
 * on the test clock and go out only when Update runs.
 */
#include "framework/services/AdManager.h"

#include "ServicesTest.h"

#include <set>

namespace verdantia {
namespace {

namespace ads = platform::ads;

class AdManagerTest : public ServicesTest {
protected:
    /// Ready for whatever is in `ready` as "<network> <name>".
    template <class Network>
    class Fake : public Network {
    public:
        // The fake keeps a reference to the fixture and a view of the network name, so both must
        // outlive it.
        Fake(AdManagerTest& test, std::string_view network) : test(test), network(network) {}
        void init() override { note("start", {}); }
        void show(std::string_view name) override { note("show", name); }

    protected:
        void note(std::string_view what, std::string_view name) {
            // The space before the name is left out when there is none, so a start reads "start
            // AdMob" with nothing trailing.
            test.calls.push_back(fmt::format("{} {}{}{}", what, network, name.empty() ? "" : " ", name));
        }
        // The set is read on every query, so changing it in the middle of a test changes the next
        // answer.
        bool has(std::string_view name) const { return test.ready.contains(fmt::format("{} {}", network, name)); }

    private:
        AdManagerTest& test;
        std::string_view network;
    };

    template <class Network>
    struct LoadingFake : Fake<Network> {
        using Fake<Network>::Fake;
        // The base class depends on a template parameter, so its members are found only through
        // this.
        void load(std::string_view name) override { this->note("load", name); }
        bool isAvailable(std::string_view name) const override { return this->has(name); }
    };

    struct FakeAdMob : LoadingFake<platform::AdMob> {
        using LoadingFake::LoadingFake;
        void hide(std::string_view name) override { note("hide", name); }
        int getBannerHeightInPixels(std::string_view) const override { return 90; }
    };

    struct FakeAdColony : Fake<platform::AdColony> {
        using Fake::Fake;
        // AdColony is asked for a status and has no load call here. An ad that is not in the set
        // counts as still loading.
        Status getStatus(std::string_view name) const override { return has(name) ? Status::Ready : Status::Loading; }
    };

    struct FakeUnityAds : Fake<platform::UnityAds> {
        using Fake::Fake;
        bool isReady(std::string_view placement) const override { return has(placement); }
    };

    // The fakes must be in place before a test calls init, which is when the manager starts the
    // networks and sets its listeners. Vungle's two ad kinds are told apart by the placement IDs
    // given here.
    AdManagerTest() {
        services.adMob = std::make_unique<FakeAdMob>(*this, kAdMob);
        services.adColony = std::make_unique<FakeAdColony>(*this, kAdColony);
        services.chartboost = std::make_unique<LoadingFake<platform::Chartboost>>(*this, kChartboost);
        services.unityAds = std::make_unique<FakeUnityAds>(*this, kUnityAds);
        config.setVungleDefaultPlacementID("reward");
        config.setVungleInterstitialPlacementID("break");
    }

    // Videos are always enabled, even with an empty list, while the other two kinds are enabled
    // only when networks are named for them.
    void init(std::string_view videos, std::string_view interstitials = {}, std::string_view banners = {}) {
        config.setEnableVideoAds(true);
        config.setEnableInterstitialAds(!interstitials.empty());
        config.setEnableBannerAds(!banners.empty());
        config.setVideoAdProviders(videos);
        config.setInterstitialAdProviders(interstitials);
        config.setBannerAdProviders(banners);
        mediator.Init();
    }

    Lines queue() const {
        Lines lines;
        // Due times are shown as whole seconds from now, in queue order, so the clock's absolute
        // value does not matter.
        for (const ScheduledAdRequest& request : mediator.scheduledRequests)
            lines.push_back(
                fmt::format("{} {} {:.0f}", request.provider, request.adKind, request.dueTime - clock.now()));
        return lines;
    }

    std::set<std::string> ready;
    AdManager& mediator = AdManager::Instance();
};

TEST_F(AdManagerTest, StartsOnlyTheConfiguredNetworks) {
    record(ads::kInitTappx);
    record(ads::kInitAppLovin);
    record(ads::kInitVungle);
    record(ads::kInitAmazon);
    // Tappx is switched on by its own flag and is in none of the lists below, yet it must start.
    config.setEnableTappxInterstitialAds(true);
    config.setTappxAppID("t");
    config.setVungleAppID("v");
    config.setAmazonAdsAppID("a");
    // The comma at the end of the video list yields an empty third name, which must start nothing.
    // AppLovin is listed for interstitials only, so just the middle one of its three flags is
    // true.
    init("Vungle,Chartboost,", "Chartboost,AppLovin", "Amazon,AdMob");

    EXPECT_EQ(mediator.videoAdProviders, (Lines{"Vungle", "Chartboost", ""}));
    EXPECT_EQ(takeCalls(),
              (Lines{"initTappx t", "start AdMob", "start Chartboost", "load Chartboost VideoAd",
                     "initAppLovin false true false", "initVungle v reward break", "initAmazon a true false"}));
    EXPECT_EQ(queue(), (Lines{"Tappx InterstitialAd 10", "Chartboost InterstitialAd 10", "Amazon BannerAd 1"}));
    // AdColony is in no list, so it is neither started nor given a listener.
    EXPECT_EQ(services.adColony->getListener(), nullptr);
}

TEST_F(AdManagerTest, DispatchesOneDueLoadAFrameInQueueOrder) {
    record(ads::kCacheVungleAd);
    mediator.ScheduleAdRequest(kAdMob, kBannerAd, 3);
    mediator.ScheduleAdRequest(kVungle, kInterstitialAd, 2);
    mediator.ScheduleAdRequest(kChartboost, kVideoAd, 1);
    // Taking the calls after each update clears them, so a result holds only what that one update
    // sent.
    const auto update = [&] {
        mediator.Update(0);
        return takeCalls();
    };
    // The Chartboost request falls due exactly now and is not sent yet. It goes out only after its
    // due time has passed.
    clock.advance(1);
    EXPECT_EQ(update(), Lines{});
    clock.advance(1.5);
    // At 2.5 seconds two requests are due. Vungle goes first because it was queued first, although
    // Chartboost was due earlier, and Chartboost has to wait for the next update.
    EXPECT_EQ(update(), Lines{"cacheVungleAd break"});
    EXPECT_EQ(update(), Lines{"load Chartboost VideoAd"});
    EXPECT_EQ(update(), Lines{});
    EXPECT_TRUE(mediator.IsAdRequestScheduled(kAdMob, kBannerAd));
}

TEST_F(AdManagerTest, PicksAReadyNetworkByTheSelectionMode) {
    // "AdMobX" is no known network. Names must match in full, so a ready AdMob video must not be
    // shown for it.
    init("AdMobX,UnityAds,Chartboost,AdColony");
    const auto show = [&] {
        takeCalls();
        mediator.ShowVideoAd();
        return takeCalls();
    };
    EXPECT_FALSE(mediator.CanShowVideoAd());
    ready = {"AdMob VideoAd"};
    EXPECT_EQ(show(), Lines{});

    ready = {"AdColony VideoAd"};
    EXPECT_TRUE(mediator.CanShowVideoAd());
    // Seeding twice with the same value lets the test see the number that the manager will draw
    // first.
    std::srand(5);
    const int firstDraw = std::rand();
    std::srand(5);
    EXPECT_EQ(show(), Lines{"show AdColony VideoAd"});

    // The single ready network above drew nothing, so this is the first draw.
    ready = {"UnityAds video", "UnityAds rewardedVideoZone", "Chartboost VideoAd", "AdColony VideoAd"};
    const Lines shows{"show UnityAds rewardedVideoZone", "show Chartboost VideoAd", "show AdColony VideoAd"};
    EXPECT_EQ(show(), Lines{shows[firstDraw % 3]});
    mediator.videoAdSelectionMode = AdSelectionMode::FirstReady;
    EXPECT_EQ(show(), Lines{shows[0]});

    // The ads are still ready, so only the switch can turn the answer to false.
    config.setEnableVideoAds(false);
    EXPECT_FALSE(mediator.CanShowVideoAd());
}

TEST_F(AdManagerTest, TurnsAdMobReportsIntoOneShowing) {
    init("AdMob");
    platform::AdMobListener& report = *services.adMob->getListener();
    report.onAdMobWillPresent(kVideoAd);
    report.onAdMobReward(kVideoAd, "", 1);
    // The two reports about the dismissal must yield a single hidden event.
    report.onAdMobWillDismiss(kVideoAd);
    report.onAdMobDismissed(kVideoAd);
    EXPECT_EQ(takeEvents(), (Lines{"shown", "watched", "hidden"}));
    report.onAdMobLoadFailed(kVideoAd, "no fill");
    // A request already waiting for the same network and kind does not keep a second one out of
    // the queue.
    EXPECT_EQ(queue(), (Lines{"AdMob VideoAd 2", "AdMob VideoAd 10"}));

    report.onAdMobWillPresent(kVideoAd);
    report.onAdMobDismissed(kVideoAd);
    // A reward that comes after the dismissal still counts. The showing has already been reported
    // as skipped, and watched and hidden then follow.
    report.onAdMobReward(kVideoAd, "", 1);
    EXPECT_EQ(takeEvents(), (Lines{"shown", "skipped", "hidden", "watched", "hidden"}));
}

TEST_F(AdManagerTest, TurnsTheOtherModulesReportsIntoEvents) {
    init("Chartboost,AdColony,UnityAds");
    platform::ChartboostListener& chartboost = *services.chartboost->getListener();
    for (bool rewarded : {true, false}) {
        chartboost.onChartboostDisplayed(kVideoAd);
        if (rewarded) chartboost.onChartboostReward(kVideoAd, 1);
        // Three closing reports arrive in each round, and together they must give one hidden
        // event.
        chartboost.onChartboostClosed(kVideoAd);
        chartboost.onChartboostDismissed(kVideoAd);
        chartboost.onChartboostClosed(kVideoAd);
    }
    EXPECT_EQ(takeEvents(), (Lines{"shown", "watched", "watched", "hidden", "shown", "skipped", "hidden"}));

    platform::AdColonyListener& adColony = *services.adColony->getListener();
    adColony.onAdColonyAvailabilityChanged(kVideoAd, false);
    adColony.onAdColonyAvailabilityChanged(kInterstitialAd, true);
    adColony.onAdColonyStarted(kInterstitialAd);
    adColony.onAdColonyStarted(kVideoAd);
    // The last argument says that no reward was earned, so the video ends as skipped. The start of
    // the interstitial above gives no event.
    adColony.onAdColonyReward(kVideoAd, "", 1, false);
    adColony.onAdColonyFinished(kVideoAd);
    EXPECT_EQ(takeEvents(), (Lines{"load failed", "interstitial loaded", "shown", "skipped", "hidden"}));

    platform::UnityAdsListener& unity = *services.unityAds->getListener();
    unity.onUnityAdsReady("anything");
    unity.onUnityAdsStarted("video");
    unity.onUnityAdsFinished("video", AdManager::FinishState::Completed);
    // This second finish has no start before it and still gives its own pair of events. An error
    // counts as skipped.
    unity.onUnityAdsFinished("video", AdManager::FinishState::Error);
    EXPECT_EQ(takeEvents(), (Lines{"loaded", "shown", "watched", "hidden", "skipped", "hidden"}));
}

TEST_F(AdManagerTest, HearsThePlatformSideThroughItsEntryPoints) {
    bridge.call(ads::kNativeOnAdShow, "Vungle", "reward");
    bridge.call(ads::kNativeOnVungleAdCompleted, false, "break");
    // The flag means that the video was skipped: true gives the skipped event here, while false
    // gives watched in the general call further down. The report for the interstitial placement
    // above gives no event.
    bridge.call(ads::kNativeOnVungleAdCompleted, true, "reward");
    // Vungle's reports go by placement ID, so the plain kind name gives no hidden event, while
    // "break" closes the interstitial.
    bridge.call(ads::kNativeOnAdHide, "Vungle", "VideoAd");
    bridge.call(ads::kNativeOnAdHide, "Vungle", "break");
    bridge.call(ads::kNativeOnAdLoaded, "Amazon", "BannerAd");
    bridge.call(ads::kNativeOnVideoAdCompleted, false);
    bridge.call(ads::kNativeOnAdHide, "Tappx", "VideoAd");
    EXPECT_EQ(takeEvents(), (Lines{"shown", "skipped", "interstitial closed", "banner loaded", "watched", "hidden"}));

    // This failure puts nothing in the queue, unlike the one for Amazon. Vungle's first request is
    // queued only once it reports that it is initialised.
    bridge.call(ads::kNativeOnAdLoadFailed, "AdMob", "VideoAd");
    bridge.call(ads::kNativeOnAdLoadFailed, "Amazon", "BannerAd");
    bridge.call(ads::kNativeOnVungleInitialized);
    EXPECT_EQ(queue(), (Lines{"Tappx InterstitialAd 10", "Amazon BannerAd 10", "Vungle InterstitialAd 10"}));
}

TEST_F(AdManagerTest, ALostBannerMovesToAnotherNetwork) {
    init("", "", "AppLovin,AdMob");
    // Taking the first ready network makes the choice follow the list, so AppLovin comes before
    // AdMob even though both are ready.
    mediator.bannerAdSelectionMode = AdSelectionMode::FirstReady;
    ready = {"AdMob BannerAd"};
    mediator.OnAppLovinAdLoadStateChanged(kBannerAd, true);
    mediator.ShowBannerAd();
    EXPECT_EQ(mediator.GetBannerAdHeight(), 80); // 50 pixels of a window 1280 wide.

    takeCalls();
    // Losing the banner on show must bring up AdMob without another call from the game. Its 90
    // pixels scale like the 50 above, by 80 / 50 = 1.6, to 144.
    mediator.OnAppLovinAdLoadStateChanged(kBannerAd, false);
    EXPECT_EQ(mediator.GetBannerAdHeight(), 144);
    mediator.HideBannerAd();
    EXPECT_EQ(takeCalls(), (Lines{"show AdMob BannerAd", "hide AdMob BannerAd"}));
    EXPECT_FALSE(mediator.IsBannerAdDisplayed());
}

} // namespace
} // namespace verdantia
