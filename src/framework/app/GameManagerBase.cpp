/*
 * Runs start-up, scene changes and shutdown, and hands events from the system, the ads and the
 * share module to the scenes. FindScene maps an id to a scene pointer; on top of it,
 * TellRunningScene reaches the menu or game scene if one of them is on screen, and TellEachScene
 * reaches both if they exist. Neither reaches the loading scene. Ad and background events also
 * pause and resume audio, and some of them the engine, so their handlers share that paused state.
 */
#include "framework/app/GameManagerBase.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/io/SavedValues.h"
#include "framework/app/AppConfig.h"
#include "framework/services/AdManager.h"
#include "framework/services/FacebookManager.h"
#include "framework/services/LocalizationManager.h"
#include "framework/ui/GameScene.h"
#include "framework/ui/LoadingScene.h"
#include "framework/ui/MenuScene.h"
#include "framework/ui/QLMAdLayer.h"
#include "platform/BridgeMethods.h"
#include "platform/Platform.h"

namespace verdantia {

GameManagerBase::GameManagerBase() {
    // Instance() creates nothing and dereferences this pointer, so the derived manager must be
    // constructed before anything asks for it.
    Singleton = this;
}

GameManagerBase::~GameManagerBase() {
    Singleton = nullptr;
}

void GameManagerBase::PreInit() {
    // When the setting is off the pointer stays null, which is why ShowQLMAd and HideQLMAd test it
    // first.
    if (AppConfig::Instance().getEnableQLMAds()) qlmAdLayer = make<QLMAdLayer>();
    if (AppConfig::Instance().getEnableFacebook()) FacebookManager::Instance().Init();
}

bool GameManagerBase::Init() {
    LoadAudioSwitches();
    MeasureDeviceScale();
    const AppConfig& config = AppConfig::Instance();
    // One enabled kind of ad is enough to start the shared ad manager.
    if (config.getEnableVideoAds() || config.getEnableInterstitialAds() || config.getEnableBannerAds() ||
        config.getEnableTappxInterstitialAds())
        AdManager::Instance().Init();
    return true;
}

void GameManagerBase::SaveUserDefault(bool flush) {
    // The base writes no values of its own; without flush it does nothing.
    if (flush) Engine::get().savedValues().flush();
}

void GameManagerBase::QuitApplication() {
    // Comes before the quit call so that the saved values are flushed while the app is still
    // running.
    OnApplicationQuit();
    platform::Platform::get().bridge.call(platform::utilities::kQuitApp);
}

// Scenes

CommonScene* GameManagerBase::FindScene(SceneId scene) const {
    switch (scene) {
    case SceneId::Loading: return loadingScene;
    case SceneId::Menu: return menuScene;
    case SceneId::Game: return gameScene;
    }
    return nullptr;
}

bool GameManagerBase::IsSceneRunning(SceneId scene) const {
    const Scene* found = FindScene(scene);
    // The null test matters: without it, a scene that does not exist would count as running
    // whenever the engine has no running scene.
    return found && found == Engine::get().runningScene();
}

CommonScene* GameManagerBase::RunningScene() const {
    for (const SceneId scene : {SceneId::Menu, SceneId::Game})
        if (IsSceneRunning(scene)) return FindScene(scene);
    return nullptr;
}

void GameManagerBase::RunSceneWithId(SceneId scene, ScreenId menuId) {
    CommonScene* next = FindScene(scene);
    if (!next) return;
    // Goes to the outgoing scene, which is still the running one until the engine switches. Asking
    // for the scene that already runs therefore gives it OnHide and then OnSceneRun.
    TellRunningScene(&CommonScene::OnHide);
    if (scene == SceneId::Game) gameScene->OnSceneRun();
    if (scene == SceneId::Menu) menuScene->OnSceneRun(menuId);
    Engine::get().runScene(next);
}

// Args is deduced from both the handler and the arguments, so the types must match exactly; an int
// passed for a bool handler does not compile.
template <typename... Args>
void GameManagerBase::TellRunningScene(void (CommonScene::*event)(Args...), Args... args) {
    if (CommonScene* scene = RunningScene()) (scene->*event)(args...);
}

template <typename... Args>
void GameManagerBase::TellEachScene(void (CommonScene::*event)(Args...), Args... args) {
    // Also reaches a scene that is not on screen, so handlers called this way must not assume that
    // their scene is visible.
    for (const SceneId id : {SceneId::Menu, SceneId::Game})
        if (CommonScene* scene = FindScene(id)) (scene->*event)(args...);
}

void GameManagerBase::EnableLayerDrawScissor(bool enabled) {
    TellEachScene(&CommonScene::EnableLayerDrawScissor, enabled);
}

void GameManagerBase::ChangeLanguage(Language language) {
    // The new language is set before the scenes are told, so a handler that reads the current
    // language already gets the new one; the old one survives only as the argument.
    const Language old = std::exchange(LocalizationManager::Instance().currentLanguage, language);
    TellEachScene(&CommonScene::OnLanguageChanged, old, language);
    FreeAllTextMessages();
    ReleaseAllTextMessages();
}

// Background and foreground

void GameManagerBase::OnApplicationEnterBackground() {
    logLine("GameManagerBase::OnApplicationEnterBackground()");
    inBackground = true;
    PauseAllAudio();
    TellRunningScene(&CommonScene::OnApplicationEnterBackground);
}

void GameManagerBase::OnApplicationEnterForeground() {
    logLine("GameManagerBase::OnApplicationEnterForeground()");
    // A foreground event with no background event before it is ignored, so it cannot resume audio
    // or frames that something else paused.
    if (!inBackground) return;
    inBackground = false;
    ReloadInBackgroundLoadedSprites();
    ResumeAllAudio();
    TellRunningScene(&CommonScene::OnApplicationEnterForeground);
    // This also ends a pause set by an ad, so a full-screen ad that was open when the app went to
    // the background no longer holds the frames after the return.
    if (Engine::get().isPaused()) Engine::get().resume();
}

// Outside events

void GameManagerBase::OnBannerAdLoaded() {
    TellRunningScene(&CommonScene::OnBannerAdLoaded);
}

void GameManagerBase::OnBannerAdExpanded() {
    TellRunningScene(&CommonScene::OnBannerAdExpanded);
}

void GameManagerBase::OnBannerAdCollapsed() {
    TellRunningScene(&CommonScene::OnBannerAdCollapsed);
}

void GameManagerBase::OnInterstitialAdLoaded() {
    TellRunningScene(&CommonScene::OnInterstitialAdLoaded);
}

void GameManagerBase::OnInterstitialAdShow() {
    Engine::get().pause();
    PauseAllAudio();
}

void GameManagerBase::OnInterstitialAdClosed() {
    ResumeAllAudio();
    // Frames and audio resume before the scene hears of the closing, so its handler may start
    // sounds or pause again without being overridden here.
    Engine::get().resume();
    TellRunningScene(&CommonScene::OnInterstitialAdClosed);
}

void GameManagerBase::OnVideoAdLoaded() {
    TellEachScene(&CommonScene::OnVideoAdLoaded);
}

void GameManagerBase::OnVideoAdLoadFailed() {
    TellEachScene(&CommonScene::OnVideoAdLoadFailed);
}

void GameManagerBase::OnVideoAdDidShow() {
    PauseAllAudio();
    Engine::get().pause();
}

void GameManagerBase::OnVideoAdDidHide() {
    // A return to the foreground may already have resumed both engine and audio. Then neither is
    // resumed a second time, but the scene still learns that the ad is gone.
    if (Engine::get().isPaused()) {
        Engine::get().resume();
        ResumeAllAudio();
    }
    TellRunningScene(&CommonScene::OnVideoAdDidHide);
}

void GameManagerBase::OnVideoAdVideoCompleted(bool skipped) {
    TellRunningScene(&CommonScene::OnVideoAdVideoCompleted, skipped);
}

void GameManagerBase::OnSocialShareDone(ShareResult result) {
    // Reaches both scenes, so the result is not lost if the scene changed while the share was
    // open.
    TellEachScene(&CommonScene::OnSocialShareDone, result);
}

void GameManagerBase::OnFullscreenStateChanged(bool fullscreen) {
    TellEachScene(&CommonScene::OnFullscreenStateChanged, fullscreen);
}

// The cross-promotion layer

void GameManagerBase::ShowQLMAd(int z) {
    if (!qlmAdLayer) return;
    if (CommonScene* scene = RunningScene()) scene->addChild(qlmAdLayer, z);
    qlmAdLayer->OnShow();
}

void GameManagerBase::HideQLMAd() {
    if (!qlmAdLayer) return;
    qlmAdLayer->removeFromParent();
    qlmAdLayer->OnHide();
    // Called last, when the layer has left its parent and has had its own OnHide, so the scene
    // reacts to a layer that is already gone.
    OnCloseQLMAd();
}

void GameManagerBase::OnCloseQLMAd() {
    if (IsSceneRunning(SceneId::Menu)) menuScene->OnCloseQLMAd();
    if (IsSceneRunning(SceneId::Game)) gameScene->OnCloseQLMAd();
}

} // namespace verdantia
