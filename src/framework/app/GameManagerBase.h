/// The framework's application hub: it owns the scenes, runs the life cycle and passes outside events on to the scenes.
/// Its bases are the services that every screen uses. A game derives its one manager from it.
#pragma once

#include "framework/app/Analytics.h"
#include "framework/app/Dates.h"
#include "framework/app/GameAudio.h"
#include "framework/app/HitTests.h"
#include "framework/app/ImageResampling.h"
#include "framework/app/LocalAchievements.h"
#include "framework/app/NumberText.h"
#include "framework/app/PhysicsWorld.h"
#include "framework/app/SceneId.h"
#include "framework/app/ScreenId.h"
#include "framework/app/ShareResult.h"
#include "framework/app/SpriteServices.h"
#include "framework/app/TextMessagePool.h"
#include "framework/app/TimeText.h"
#include "framework/app/UserStore.h"
#include "framework/app/VariableText.h"

namespace verdantia {

class CollisionBox;
class CommonScene;
class GameObject;
class GameScene;
class LoadingScene;
class MenuScene;
class QLMAdLayer;

class GameManagerBase : public UserStore,
                        public GameAudio,
                        public HitTests,
                        public SpriteServices,
                        public TextMessagePool,
                        public PhysicsWorld,
                        public NumberText,
                        public TimeText,
                        public VariableText,
                        public Dates,
                        public ImageResampling,
                        public LocalAchievements {
public:
    static inline GameManagerBase* Singleton = nullptr;
    /// The game's manager, which exists from the launch routine on.
    static GameManagerBase& Instance() { return *Singleton; }

    GameManagerBase();
    ~GameManagerBase() override;

    // Start-up and life cycle.
    virtual void PreInit();
    virtual bool Init();
    virtual void OnInitDone() { initDone = true; }
    virtual void OnApplicationEnterBackground();
    virtual void OnApplicationEnterForeground();
    virtual void OnApplicationQuit() { SaveUserDefault(true); }
    void QuitApplication();
    virtual void SaveUserDefault(bool flush);
    virtual void ChangeLanguage(Language language);

    // Scenes.
    /// The switch happens after the current frame's updates. A scene that does not exist is ignored.
    virtual void RunSceneWithId(SceneId scene, ScreenId menuId);
    bool IsSceneRunning(SceneId scene) const;
    void EnableLayerDrawScissor(bool enabled);
    virtual void OnLoadingSceneDone() {}
    virtual void OnSceneFirstRun(CommonScene*) {}

    // World objects.
    virtual bool IsGamePaused() = 0;
    virtual void MoveToTrash(GameObject* object) = 0;
    virtual void AddCollisionBox(CollisionBox* box) = 0;
    int GenGameObjectUniqueId() { return nextObjectId++; }

    // Outside events, passed on to the scenes. A full-screen ad also pauses the frames and the audio.
    virtual void OnBannerAdLoaded();
    virtual void OnBannerAdExpanded();
    virtual void OnBannerAdCollapsed();
    virtual void OnInterstitialAdLoaded();
    virtual void OnInterstitialAdShow();
    virtual void OnInterstitialAdClosed();
    virtual void OnVideoAdLoaded();
    virtual void OnVideoAdLoadFailed();
    virtual void OnVideoAdDidShow();
    virtual void OnVideoAdDidHide();
    virtual void OnVideoAdVideoCompleted(bool skipped);
    virtual void OnSocialShareDone(ShareResult result);
    virtual void OnFullscreenStateChanged(bool fullscreen);

    // The cross-promotion layer, which exists only when the configuration asks for it.
    virtual void ShowQLMAd(int z);
    virtual void HideQLMAd();
    virtual void OnCloseQLMAd();

    // Hooks for the stores and the games service.
    virtual void OnAppStoreClosed(bool /*succeeded*/) {}
    virtual void OnNativeFacebookShareResult(bool /*ok*/, const std::string& /*error*/) {}
    virtual void OnLocalPlayerAuthenticationChanged() {}
    virtual void OnAchievementReported(const std::string& /*id*/, float /*percent*/) {}
    virtual void OnLeaderboardDismissed() {}
    virtual void OnAchievementsDismissed() {}
    virtual void OnGameCenterDismissed() {}

    bool initDone = false;
    /// Set by whoever hands a share to the share module; cleared when its result has been passed on.
    bool shareInProgress = false;

    Ref<LoadingScene> loadingScene;
    Ref<MenuScene> menuScene;
    Ref<GameScene> gameScene;
    Ref<QLMAdLayer> qlmAdLayer;

private:
    CommonScene* FindScene(SceneId scene) const;
    /// The menu scene or the game scene, whichever is running; null when neither is.
    CommonScene* RunningScene() const;
    template <typename... Args>
    void TellRunningScene(void (CommonScene::*event)(Args...), Args... args);
    template <typename... Args>
    void TellEachScene(void (CommonScene::*event)(Args...), Args... args);

    int nextObjectId = 0;
};

} // namespace verdantia
