/*
 * Picks an ad network by configuration and readiness, and keeps a queue of load requests. Init
 * fills the provider lists and starts the networks; after that Update hands due requests to
 * LoadAd, and the Show methods let SelectProvider choose who shows. Closed ads and failed loads
 * put new requests in the queue, so these reloads happen only while Update keeps being called.
 * AdMob, AdColony, Chartboost and UnityAds are reached as plug-in objects, the others through the
 * bridge.
 */
#include "framework/services/AdManager.h"

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/render/View.h"
#include "framework/app/AppConfig.h"
#include "framework/app/GameManagerBase.h"
#include "framework/services/AdEntryPoints.h"
#include "platform/FormText.h"
#include "platform/Platform.h"

#include <algorithm>
#include <span>

namespace verdantia {

using platform::Platform;

namespace {

// The order is of no weight here, since the question is only whether some placement is ready.
constexpr std::string_view kUnityPlacementsToAsk[] = {"", "video", "rewardedVideo", "rewardedVideoZone",
                                                      "defaultVideoAndPictureZone"};
// Here the order is a preference: with video and rewardedVideo both ready, rewardedVideo is shown.
constexpr std::string_view kUnityPlacementsToShow[] = {"rewardedVideo", "rewardedVideoZone", "video",
                                                       "defaultVideoAndPictureZone", ""};

std::optional<std::string_view> FirstReadyUnityPlacement(std::span<const std::string_view> placements) {
    for (std::string_view placement : placements)
        if (Platform::get().unityAds->isReady(placement)) return placement;
    return std::nullopt;
}

// Appends without clearing, so a second Init would list the providers twice.
void AppendProviders(std::vector<std::string>& providers, std::string_view text) {
    for (std::string_view name : platform::split(text, ',')) providers.emplace_back(name);
}

} // namespace

AdManager::AdManager() {
    PublishAdEntryPoints(Platform::get().bridge);
}

void AdManager::Init() {
    const AppConfig& config = AppConfig::Instance();
    AppendProviders(videoAdProviders, config.getVideoAdProviders());
    AppendProviders(interstitialAdProviders, config.getInterstitialAdProviders());
    AppendProviders(bannerAdProviders, config.getBannerAdProviders());

    // Tappx and Pollfish have switches of their own and do not depend on the provider lists.
    if (config.getEnableTappxInterstitialAds() && IsTappxSupported()) InitTappx();
    if (config.getEnablePollfish()) InitPollfish();

    // One enabled kind is enough to start a network. The parameter is generic because the four
    // plug-ins have different types.
    const auto start = [this](std::string_view provider, auto& network) {
        if (!IsProviderEnabed(provider)) return;
        network->init();
        network->setListener(this);
    };
    Platform& services = Platform::get();
    start(kAdMob, services.adMob);
    start(kAdColony, services.adColony);
    start(kChartboost, services.chartboost);
    start(kUnityAds, services.unityAds);

    // The video is asked for at once, the interstitial only after kLoadDelay, when Update finds it
    // due.
    if (IsProviderEnabed(kChartboost, kVideoAd)) LoadAd(kChartboost, kVideoAd);
    if (IsProviderEnabed(kChartboost, kInterstitialAd)) ScheduleAdRequest(kChartboost, kInterstitialAd, kLoadDelay);

    if (IsProviderEnabed(kAppLovin)) InitAppLovin();
    if (IsProviderEnabed(kVungle)) InitVungle();
    if (IsProviderEnabed(kAmazon)) InitAmazon();
}

void AdManager::Update(float) {
    // Takes the first overdue request in the order of adding, not the one due earliest. If two are
    // overdue in the same frame, the second waits for the next call.
    const auto due =
        std::find_if(scheduledRequests.begin(), scheduledRequests.end(), [](const ScheduledAdRequest& request) {
            return request.dueTime < Dates::GetTimeIntervalSinceOSRefDate();
        });
    if (due == scheduledRequests.end()) return;

    // Out of the queue first: a network that fails at once schedules the next try.
    const ScheduledAdRequest request = std::move(*due);
    // LoadAd gets views of the strings in the local request, so they stay valid even if a new
    // request makes the vector move its storage during the call.
    scheduledRequests.erase(due);
    LoadAd(request.provider, request.adKind);
}

// Duplicates are not filtered: two requests for the same provider and kind give two loads.
// IsAdRequestScheduled lets a caller check first.
void AdManager::ScheduleAdRequest(std::string_view provider, std::string_view kind, double delay) {
    scheduledRequests.push_back(
        {std::string(provider), std::string(kind), Dates::GetTimeIntervalSinceOSRefDate() + delay});
}

bool AdManager::IsAdRequestScheduled(std::string_view provider, std::string_view kind) const {
    return std::any_of(scheduledRequests.begin(), scheduledRequests.end(), [&](const ScheduledAdRequest& request) {
        return request.provider == provider && request.adKind == kind;
    });
}

void AdManager::LoadAd(std::string_view provider, std::string_view kind) {
    if (provider == kAdMob) Platform::get().adMob->load(kind);
    if (provider == kChartboost) Platform::get().chartboost->load(kind);
    if (provider == kVungle) CacheVungleAd(kind);
    if (provider == kAmazon) CacheAmazonAd(kind);
    if (provider == kTappx) LoadTappxInterstitial();
}

bool AdManager::IsProviderEnabed(std::string_view provider) const {
    return IsProviderEnabed(provider, kVideoAd) || IsProviderEnabed(provider, kInterstitialAd) ||
           IsProviderEnabed(provider, kBannerAd);
}

// Needs both the switch for the kind and the provider's name in the list for that kind. It asks
// the configuration and not the lists filled by Init, so Init can use it and the answer does not
// depend on them. An unknown kind is never enabled.
bool AdManager::IsProviderEnabed(std::string_view provider, std::string_view kind) const {
    const AppConfig& config = AppConfig::Instance();
    if (kind == kVideoAd)
        return config.getEnableVideoAds() && platform::contains(config.getVideoAdProviders(), provider);
    if (kind == kInterstitialAd)
        return config.getEnableInterstitialAds() && platform::contains(config.getInterstitialAdProviders(), provider);
    if (kind == kBannerAd)
        return config.getEnableBannerAds() && platform::contains(config.getBannerAdProviders(), provider);
    return false;
}

bool AdManager::IsTappxSupported() const {
    return GameManagerBase::Instance().GetAndroidPlatform() == AndroidPlatform::Default;
}

// Tests readiness alone, not whether the provider is enabled. Tappx has no branch, so
// SelectProvider never picks it; its interstitial has its own ready and show methods.
bool AdManager::IsProviderReady(std::string_view provider, std::string_view kind) const {
    const Platform& services = Platform::get();
    if (provider == kAdMob) return services.adMob->isAvailable(kind);
    if (provider == kAdColony) return services.adColony->getStatus(kind) == platform::AdColony::Status::Ready;
    if (provider == kChartboost) return services.chartboost->isAvailable(kind);
    if (provider == kUnityAds) return FirstReadyUnityPlacement(kUnityPlacementsToAsk).has_value();
    if (provider == kAppLovin) return CanShowAppLovinAd(kind);
    if (provider == kVungle) return CanShowVungleAd(kind);
    if (provider == kAmazon) return CanShowAmazonAd(kind);
    return false;
}

// The callers pass a fixed set of networks for each kind; one of them must be both enabled and
// ready.
bool AdManager::IsAnyProviderReady(std::initializer_list<std::string_view> providers, std::string_view kind) const {
    return std::any_of(providers.begin(), providers.end(), [&](std::string_view provider) {
        return IsProviderEnabed(provider, kind) && IsProviderReady(provider, kind);
    });
}

// With AdMob, Vungle and Chartboost listed in that order and only the last two ready, FirstReady
// returns Vungle, while Random draws between Vungle and Chartboost. The order in the configuration
// therefore matters for FirstReady only.
std::string AdManager::SelectProvider(const std::vector<std::string>& providers, std::string_view kind,
                                      AdSelectionMode mode) const {
    // A mode can hold a number outside the enum, since it is a plain public field; then nothing is
    // chosen.
    if (mode != AdSelectionMode::Random && mode != AdSelectionMode::FirstReady) return {};

    std::vector<std::string> ready;
    for (const std::string& provider : providers) {
        if (!IsProviderReady(provider, kind)) continue;
        if (mode == AdSelectionMode::FirstReady) return provider;
        ready.push_back(provider);
    }
    // Must come before the draw, which needs at least one candidate.
    if (ready.empty()) return {};
    return ready.size() == 1 ? ready.front() : ready[randomBelow(static_cast<int>(ready.size()))];
}

// An empty provider, as SelectProvider returns when none is ready, matches no branch and shows
// nothing. Amazon banners do not come this way but through ShowBannerAd.
void AdManager::ShowFullScreenAd(std::string_view provider, std::string_view kind) {
    Platform& services = Platform::get();
    if (provider == kAdMob) services.adMob->show(kind);
    if (provider == kAdColony) services.adColony->show(kind);
    if (provider == kChartboost) services.chartboost->show(kind);
    if (provider == kVungle) ShowVungleAd(kind);
    if (provider == kAmazon && kind == kInterstitialAd) ShowAmazonAd(kind);
    if (provider == kUnityAds && kind == kVideoAd) {
        // The placement is looked up anew, as the earlier readiness check did not say which one
        // was ready, and it may have changed since.
        if (const auto placement = FirstReadyUnityPlacement(kUnityPlacementsToShow))
            services.unityAds->show(*placement);
    }
}

bool AdManager::CanShowVideoAd() const {
    return IsAnyProviderReady({kAdMob, kAdColony, kChartboost, kUnityAds, kVungle}, kVideoAd);
}

// The switch for video ads is tested in CanShowVideoAd, not here. Before Init the list is empty
// and nothing is shown.
void AdManager::ShowVideoAd() {
    ShowFullScreenAd(SelectProvider(videoAdProviders, kVideoAd, videoAdSelectionMode), kVideoAd);
}

bool AdManager::IsInterstitialAdReady() const {
    return IsAnyProviderReady({kAdMob, kAdColony, kChartboost, kAppLovin, kVungle, kAmazon}, kInterstitialAd);
}

void AdManager::ShowInterstitialAd() {
    ShowFullScreenAd(SelectProvider(interstitialAdProviders, kInterstitialAd, interstitialAdSelectionMode),
                     kInterstitialAd);
}

bool AdManager::IsBannerAdReady() const {
    return IsAnyProviderReady({kAdMob, kAppLovin, kAmazon}, kBannerAd);
}

void AdManager::ShowBannerAd() {
    const std::string provider = SelectProvider(bannerAdProviders, kBannerAd, bannerAdSelectionMode);
    if (provider == kAmazon) ShowAmazonAd(kBannerAd);
    if (provider == kAdMob) Platform::get().adMob->show(kBannerAd);
    // Stored even when empty, so that IsBannerAdDisplayed is false if no provider was ready.
    // AppLovin has no show call above, but is still recorded as the one on display.
    currentBannerProvider = provider;
}

void AdManager::HideBannerAd() {
    if (currentBannerProvider == kAdMob) Platform::get().adMob->hide(kBannerAd);
    currentBannerProvider.clear();
}

// The height comes in pixels and is scaled by design width over frame width: 51 pixels with a
// design 640 wide in a frame 1280 wide give 25.5, cut to 25.
int AdManager::GetBannerAdHeight() const {
    int pixels = 0;
    if (currentBannerProvider == kAppLovin) pixels = static_cast<int>(appLovinBannerHeight);
    if (currentBannerProvider == kAdMob) pixels = Platform::get().adMob->getBannerHeightInPixels("");
    // Stays 0 when no banner is up or its provider has no height here; then no scaling is needed.
    if (pixels < 1) return pixels;

    // The design width always fills the frame.
    const View& view = Engine::get().view();
    return static_cast<int>(static_cast<float>(pixels) * view.designSize().width / view.frameSize().width);
}

} // namespace verdantia
