/*
 * Brings the game up when the engine launches it and passes the later life cycle on to the game
 * manager. onLaunch readies the plugins, the view, the search folders and the configuration, and
 * only then calls the manager's PreInit, which shows the loading scene. The manager itself is
 * created on first use, which on this path happens no later than PrepareView.
 */
#include "game/app/GameApplication.h"

#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/render/View.h"
#include "framework/app/AppConfig.h"
#include "framework/services/AdManager.h"
#include "framework/services/FacebookManager.h"
#include "game/app/GameManager.h"
#include "platform/Platform.h"

#include <cstdlib>

namespace verdantia {
namespace {

constexpr Size kDesignResolution{2048, 1536};
/// The screen width for which loose pictures are made.
constexpr float kReferenceWidth = 1334;

void InitPlugins() {
    platform::Platform& plugins = platform::Platform::get();
    plugins.share->init();
    plugins.gamesService->init();
    plugins.review->init();
    plugins.push->init();
    plugins.analytics->init();
}

void PrepareView() {
    View& view = Engine::get().view();
    view.setDesignResolution(kDesignResolution);
    // The view's scale is the ratio of picture width to design width, 1334 / 2048 or about 0.65,
    // divided by the manager's unit factor; a factor of 2 would give about 0.33.
    view.setContentScale(kReferenceWidth / kDesignResolution.width / sharedGameManager().GetScaleUnitFactor());
}

// Providers and selection mode depend on the Android store. For a store that is neither of the
// two, ads are enabled but both settings stay as they were.
void ConfigureVideoAds(AppConfig& config) {
    config.setEnableVideoAds(true);
    const AndroidPlatform store = sharedGameManager().GetAndroidPlatform();
    if (store == AndroidPlatform::Default) {
        config.setVideoAdProviders("AdMob,UnityAds,Chartboost,AdColony");
        AdManager::Instance().videoAdSelectionMode = AdSelectionMode::Random;
    } else if (store == AndroidPlatform::Amazon) {
        config.setVideoAdProviders("Chartboost,AdColony");
        AdManager::Instance().videoAdSelectionMode = AdSelectionMode::FirstReady;
        config.setVungleAppID(platform::Platform::get().settings.vungleAppId);
        config.setVungleDefaultPlacementID(platform::Platform::get().settings.vungleDefaultPlacementId);
    }
}

void Configure(AppConfig& config) {
    config.setGameID(0);
    config.setEnablePushNotificationTypeBadge(true);
    config.setEnablePushNotificationTypeSound(true);
    config.setEnablePushNotificationTypeAlert(true);
    ConfigureVideoAds(config);
    if (FacebookManager::Instance().IsAvailable()) config.setEnableFacebook(true);
    if (GameManagerBase::IsRateAppByUserSupported()) config.setEnableRateAppByUser(true);
}

} // namespace

GameManager& GameApplication::sharedGameManager() {
    return verdantia::sharedGameManager();
}

GameApplication::~GameApplication() {
    GameManager::EndAudio();
    // From here on sharedGameApplication() returns null, which the manager's WantsDesktopPortrait
    // checks for.
    Singleton = nullptr;
}

bool GameApplication::onLaunch() {
    InitPlugins();
    PrepareView();
    for (const char* folder : {"graphics", "fonts", "music", "sounds"}) Engine::get().files().addSearchPath(folder);
    // Going through long long lets a time beyond the range of unsigned wrap around; converting
    // such a floating-point value directly would be undefined.
    std::srand(static_cast<unsigned>(static_cast<long long>(Engine::get().now())));
    Configure(AppConfig::Instance());
    sharedGameManager().PreInit();
    return true;
}

void GameApplication::onEnterBackground() {
    // Frames stop before the manager saves the game, and start again before it hears of the
    // return.
    Engine::get().stopFrames();
    sharedGameManager().OnApplicationEnterBackground();
}

void GameApplication::onEnterForeground() {
    Engine::get().startFrames();
    sharedGameManager().OnApplicationEnterForeground();
}

} // namespace verdantia
