/// The scene of a game that runs outside the menu scene, with layers that are switched on and off by tag.
#pragma once

#include "framework/ui/CommonScene.h"
#include "framework/ui/GameLayer.h"

namespace verdantia {

class GameScene : public CommonScene {
public:
    void onExit() override;
    void OnSceneRun() override;
    virtual void OnCloseQLMAd();

    void AddGameLayer(const Ref<GameLayer>& layer, int z, int tag);
    void ActivateGameLayer(int tag);
    void DeactivateGameLayer(int tag);

    /// The layer to show when the scene is run.
    int activeGameLayerTag = 0;
};

} // namespace verdantia
