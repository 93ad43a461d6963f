/// A game manager without a game, for testing the framework. Make it after the engine.
#pragma once

#include "framework/app/GameManagerBase.h"

#include <vector>

namespace verdantia {

class TestGameManager : public GameManagerBase {
public:
    TestGameManager() { soundExtension = ".wav"; }

    bool IsGamePaused() override { return gamePaused; }
    void MoveToTrash(GameObject* object) override { trashed.push_back(object); }
    void AddCollisionBox(CollisionBox* box) override { collisionBoxes.push_back(box); }

    bool gamePaused = false;
    std::vector<GameObject*> trashed;
    std::vector<CollisionBox*> collisionBoxes;
};

} // namespace verdantia
