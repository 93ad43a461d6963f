#pragma once

#include "framework/ui/MessageWindowLayer.h"

namespace verdantia {

/// Asks whether the player enjoys the game, so that only a happy one is asked for a rating.
class HavingFunQuestionLayer : public MessageWindowLayer {
public:
    void init() override;
    void update(float dt) override;
    void OnShow() override;
    void MenuCallback(Node* sender) override;

private:
    void CreateMenuItems(MenuItems& items) override;
    void SpawnHeart();
    void Answer(bool havingFun);

    Sprite* animals = nullptr;
    float heartTimer = 0;
};

} // namespace verdantia
