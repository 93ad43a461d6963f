/// The first scene: it shows the splash picture for a frame, then starts the game.
#pragma once

#include "framework/ui/Align.h"
#include "framework/ui/CommonScene.h"

namespace verdantia {

class LoadingLayer : public CommonLayer {
public:
    void init() override;

    void SetAlign(EAlign newAlign);
    void SetAnchorPoint(Vec2 point);

private:
    void PlaceSplash();

    EAlign align = EAlign::Default;
    Sprite* splashSprite = nullptr;
};

class LoadingScene : public CommonScene {
public:
    void init() override;
    void update(float dt) override;
    void onExit() override;

    void SetAlign(EAlign align);
    void SetAnchorPoint(Vec2 point);

private:
    LoadingLayer* loadingLayer = nullptr;
    int updateCount = 0;
};

} // namespace verdantia
