#pragma once

#include "framework/app/GameManagerBase.h"
#include "game/app/BigNumberText.h"

namespace verdantia {

class MainLayer;
class MainMenuLayer;

/// This game's application hub: builds the scenes and screens, saves and loads, plays the music and judges shares.
class GameManager : public GameManagerBase, public BigNumberText {
public:
    static inline GameManager* Singleton = nullptr;

    GameManager();
    ~GameManager() override;

    void PreInit() override;
    bool Init() override;

    /// Null before `Init`.
    MainLayer* GetMainLayer() const;

    void LoadState(bool cloud);
    /// Saves the whole player state and flushes it. False before start-up has finished and when the write failed.
    bool SaveState(bool cloud);
    bool HasStateStoredOnCloud();
    double GetCloudSaveTimestamp();

    void PlayMusic();
    void StopMusic();

    static std::string GetAppLinkToShare();
};

/// The game manager, created on first use.
GameManager& sharedGameManager();
/// The zoo screen, through which everything reaches the player's state. Null before `GameManager::Init`.
MainLayer* GetMainLayer();

} // namespace verdantia
