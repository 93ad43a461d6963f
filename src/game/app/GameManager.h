/// This game's application hub: builds the scenes and screens, saves and loads, plays the music and judges shares.
#pragma once

#include "framework/app/GameManagerBase.h"
#include "game/app/BigNumberText.h"
#include "game/app/ZooOverlayHost.h"
#include "platform/GamesService.h"
#include "platform/Push.h"
#include "platform/Share.h"

namespace verdantia {

class MainLayer;
class MenuLayer;

class GameManager : public GameManagerBase,
                    public BigNumberText,
                    public platform::GamesServiceListener,
                    public platform::ShareListener,
                    public platform::PushListener {
public:
    static inline GameManager* Singleton = nullptr;

    GameManager();
    ~GameManager() override;

    void PreInit() override;
    bool Init() override;
    void OnApplicationEnterBackground() override;
    void OnApplicationEnterForeground() override;

    // Both are null before `Init`.
    MainLayer* GetMainLayer();
    MenuLayer* GetMainMenuLayer() const;

    void LoadState(bool cloud);
    /// Saves the whole player state and flushes it. False before start-up has finished and when the write failed.
    bool SaveState(bool cloud);
    bool HasStateStoredOnCloud();
    /// 0 without a cloud save.
    double GetCloudSaveTimestamp();

    void PlayMusic();
    void StopMusic();

    bool IsGamePaused() override { return false; }
    void MoveToTrash(GameObject* object) override;
    void AddCollisionBox(CollisionBox*) override {}

    void OnVideoAdDidShow() override;
    void OnVideoAdDidHide() override;

    static std::string GetAppLinkToShare();
    void onShareState(const platform::ShareResponse& response) override;
    void OnNativeFacebookShareResult(bool ok, const std::string& error) override;
    /// One share target never reports back, so coming back from it counts as having shared.
    void FinishShareOnReturn();

    void onScoreSubmitted(const std::string& leaderboard, std::int64_t score, bool, bool, bool) override;
    void onNotification(bool active, const std::string& message, const std::string& extraData) override;
    void onNotificationOpened(const std::string& message) override;
    void onNotificationReceived(const std::string& message) override;

    /// What the player chose in the share sheet during the current share.
    platform::SharePlatform sharePlatform = platform::SharePlatform::Unknown;

private:
    bool WantsDesktopPortrait() const override;
    void FinishShare(ShareResult result);

    ZooOverlayHost overlayHost;
    MainLayer* mainLayer = nullptr;
    LoopedAudioWrapper* musicLoop = nullptr;
};

/// The game manager, created on first use.
GameManager& sharedGameManager();
/// The zoo screen, through which everything reaches the player's state. Null before `GameManager::Init`.
MainLayer* GetMainLayer();

} // namespace verdantia
