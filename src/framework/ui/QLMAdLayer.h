/// A full-screen advertisement for one of the maker's other games, a different one at each showing.
#pragma once

#include "framework/ui/GameLayer.h"
#include "framework/ui/QLMAdRotation.h"

namespace verdantia {

class QLMAdLayer : public GameLayer {
public:
    void init() override;
    void update(float dt) override;
    void OnShow() override;
    bool OnTouchBegan(const Touch& touch) override;

private:
    void PlaceCorners();

    QLMAdRotation rotation;
    std::optional<int> currentGame;
    float touchBlockTime = 0;
    Sprite* picture = nullptr;
    Sprite* closeButton = nullptr;
    Sprite* badge = nullptr;
};

} // namespace verdantia
