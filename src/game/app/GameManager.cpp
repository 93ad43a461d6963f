/*
 * Owns the start-up, the saving, the music and the outcome of shares, and hands most game events
 * on to the zoo layer. Start-up has two steps: PreInit shows the loading scene and listens to the
 * plugins, then Init builds the menu scene, sets up the zoo and loads the saved game. Share
 * reports from several sources meet in onShareState, and FinishShare closes the share once.
 */
#include "game/app/GameManager.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/io/SavedValues.h"
#include "framework/services/CloudStoreManager.h"
#include "framework/services/FacebookManager.h"
#include "framework/ui/LoadingScene.h"
#include "framework/ui/MenuScene.h"
#include "framework/ui/OverlayHost.h"
#include "game/app/GameApplication.h"
#include "game/app/ScreenRegistry.h"
#include "game/zoo/MainLayer.h"
#include "platform/Platform.h"

namespace verdantia {
namespace {

using platform::SharePlatform;
using platform::ShareResponse;
using platform::ShareState;

constexpr char kHasStateOnCloudKey[] = "HasStateOnCloud";
constexpr float kMusicVolume = 0.25f;

void SetPluginListener(GameManager* listener) {
    platform::Platform& plugins = platform::Platform::get();
    plugins.gamesService->setListener(listener);
    plugins.share->setListener(listener);
    plugins.push->setListener(listener);
}

// Only Facebook failures are told apart, and a missing login is reported ahead of a missing app.
// The app is recognised by the exact error text; any other wording counts as a plain failure.
ShareResult ExplainFailure(const ShareResponse& response) {
    if (response.platform != SharePlatform::Facebook) return ShareResult::Failed;
    if (!FacebookManager::Instance().IsLoggedIn()) return ShareResult::NotLoggedIn;
    return response.error == "FB Dialog share need fb app" ? ShareResult::AppMissing : ShareResult::Failed;
}

} // namespace

GameManager& sharedGameManager() {
    // The constructor sets Singleton, so the next call finds the manager that the engine now owns.
    // A call after its destruction would create another one.
    return GameManager::Singleton ? *GameManager::Singleton : *Engine::get().adopt(std::make_unique<GameManager>());
}

MainLayer* GetMainLayer() {
    return sharedGameManager().GetMainLayer();
}

GameManager::GameManager() {
    Singleton = this;
}

GameManager::~GameManager() {
    // The plugins were given a plain pointer to this object, so it is withdrawn before the object
    // goes.
    SetPluginListener(nullptr);
    Singleton = nullptr;
}

// Start-up and life cycle

void GameManager::PreInit() {
    GameManagerBase::PreInit();
    loadingScene = make<LoadingScene>();
    RunSceneWithId(SceneId::Loading, ScreenId::None);
    SetPluginListener(this);
}

bool GameManager::Init() {
    if (initDone) return true;
    GameManagerBase::Init();
    soundExtension = ".wav";

    // The member has to be set before the screens are registered: overlays under construction ask
    // for the zoo, and GetMainLayer finds it only through menuScene.
    menuScene = make<MenuScene>();
    RegisterScreens(*menuScene);
    menuScene->startMenuId = ScreenId::Zoo;

    GetMainLayer()->Setup();
    // Loading fills the zoo layer, so the layer's Setup has to come before it.
    LoadState(false);
    OnInitDone();
    return true;
}

void GameManager::OnApplicationEnterBackground() {
    GameManagerBase::OnApplicationEnterBackground();
    // A mobile system may end an app in the background without another call, so progress is
    // written now, to the local store.
    SaveState(false);
}

void GameManager::OnApplicationEnterForeground() {
    GameManagerBase::OnApplicationEnterForeground();
    LogEvent(analytics::kAppOpen);
}

bool GameManager::WantsDesktopPortrait() const {
    const GameApplication* application = GameApplication::sharedGameApplication();
    return application && application->desktopPortrait;
}

// Screens

MainLayer* GameManager::GetMainLayer() {
    // Nearly everything asks for the zoo, and the overlays already do while they are being built.
    if (!mainLayer && menuScene) mainLayer = menuScene->GetMenuLayer<MainLayer>(ScreenId::Zoo);
    // Null until the menu scene exists. A null result is not kept, so a later call looks again; a
    // layer once found is.
    return mainLayer;
}

MenuLayer* GameManager::GetMainMenuLayer() const {
    return menuScene ? menuScene->GetMenuLayer(ScreenId::MainMenu) : nullptr;
}

void GameManager::MoveToTrash(GameObject* object) {
    GetMainLayer()->MoveToTrash(object);
}

void GameManager::OnVideoAdDidShow() {
    GameManagerBase::OnVideoAdDidShow();
    GetMainLayer()->OnExternalTaskBegin(false);
}

void GameManager::OnVideoAdDidHide() {
    GameManagerBase::OnVideoAdDidHide();
    GetMainLayer()->OnExternalTaskEnd();
}

// Saving

void GameManager::LoadState(bool cloud) {
    GetMainLayer()->LoadState(cloud);
}

bool GameManager::SaveState(bool cloud) {
    // The app can go to the background while still loading. Saving then would reach for a zoo that
    // may not exist or would overwrite the stored game with one not yet loaded.
    if (!initDone) return false;
    GetMainLayer()->SaveState(cloud);
    // Written before the flush so that the marker goes out together with the state.
    // HasStateStoredOnCloud relies on it, and without it a cloud save would not be found.
    if (cloud) UserStoreSetBoolForKey(kHasStateOnCloudKey, true, true);
    const bool written = cloud ? CloudStoreManager::Instance().Flush() : Engine::get().savedValues().flush();
    logLine("{0}\n{0}\n\n\n* * * * * * * * SaveState() end * * * * * * * *\n\n\n{0}\n{0}", "========================");
    return written;
}

bool GameManager::HasStateStoredOnCloud() {
    return CloudStoreManager::Instance().IsAvailable() && UserStoreGetBoolForKey(kHasStateOnCloudKey, false, true);
}

double GameManager::GetCloudSaveTimestamp() {
    // 0 stands for no cloud save, which makes it older than any real one.
    return HasStateStoredOnCloud() ? UserStoreGetDoubleForKey(SavedFields::kLastSaveTimestampKey, 0, true) : 0;
}

// Music

void GameManager::PlayMusic() {
    // Ends a loop that is still running; otherwise its handle would be overwritten and the music
    // could no longer be stopped.
    StopMusic();
    musicLoop = GetLoopedAudioWrapper(PlayAudio("music", true, kMusicVolume, true));
}

void GameManager::StopMusic() {
    // The handle is cleared as it is passed on, so a second call does not stop the same loop
    // twice.
    StopLoopedAudio(std::exchange(musicLoop, nullptr));
}

// Shares

std::string GameManager::GetAppLinkToShare() {
    return platform::Platform::get().settings.shareLink;
}

void GameManager::onShareState(const ShareResponse& response) {
    // FinishShare clears the flag, so a late or repeated report cannot finish the same share
    // again.
    if (!shareInProgress) return;
    switch (response.state) {
    case ShareState::Shared: return FinishShare(ShareResult::Shared);
    case ShareState::Failed: return FinishShare(ExplainFailure(response));
    case ShareState::Cancelled:
    case ShareState::ChoiceCancelled: return FinishShare(ShareResult::Cancelled);
    // Not an outcome: the share stays open, and the platform is kept for FinishShareOnReturn.
    case ShareState::PlatformChosen: sharePlatform = response.platform; break;
    default: break;
    }
}

// Takes the same path as the plugin's reports, with the error text kept for ExplainFailure.
void GameManager::OnNativeFacebookShareResult(bool ok, const std::string& error) {
    onShareState({ok ? ShareState::Shared : ShareState::Failed, error, SharePlatform::Facebook});
}

void GameManager::FinishShareOnReturn() {
    // For Twitter, coming back counts as having shared. If an outcome was reported earlier, the
    // platform is already Unknown and nothing happens.
    if (sharePlatform == SharePlatform::Twitter) onShareState({ShareState::Shared, "", sharePlatform});
}

void GameManager::FinishShare(ShareResult result) {
    OnSocialShareDone(result);
    if (result == ShareResult::AppMissing) {
        GetMainLayer()->ShowMessageBox("CAN'T BRAG!", "You need to install the Facebook App!",
                                       menuScene->GetOverlayMenuId(), kNoTab);
        PlaySound("disabled");
    }
    shareInProgress = false;
    sharePlatform = SharePlatform::Unknown;
    // The zoo is told of the end only in the foreground; when a share finishes in the background,
    // this call is left out.
    if (!inBackground) GetMainLayer()->OnExternalTaskEnd();
}

// Reports that are only logged

void GameManager::onScoreSubmitted(const std::string& leaderboard, std::int64_t score, bool, bool, bool) {
    logLine("onScoreSubmitted: {}, {}", leaderboard, score);
}

void GameManager::onNotification(bool, const std::string& message, const std::string& extraData) {
    logLine("onNotification: {}, {}", message, extraData);
}

void GameManager::onNotificationOpened(const std::string& message) {
    logLine("onNotificationOpened: {}", message);
}

void GameManager::onNotificationReceived(const std::string& message) {
    logLine("onNotificationReceived: {}", message);
}

} // namespace verdantia
