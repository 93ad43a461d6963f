#include "game/screens/minigames/FossilStonePart.h"

#include "engine/scene/Sprite.h"
#include "framework/ui/Layout.h"
#include "framework/ui/MenuScene.h"
#include "game/screens/minigames/FossilStoneAssembleLayer.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

namespace verdantia {
namespace {

/// Above the higher end of the flight.
constexpr float kArcHeight = 300;
/// Of the flight per second, so that it lasts 2/3 s.
constexpr float kFlightRate = 1.5f;
/// The pictures are the stone's own, and the part doubles on its way to reach their size.
constexpr float kPictureScale = 0.5f;

} // namespace

void FossilStonePart::Setup(int partType, Vec2 from, Vec2 to) {
    type = partType;
    elapsed = 0;
    const std::string picture = fmt::format("ui_extinct_stone_part{}", type + 1);
    addChild(make<Sprite>(picture + "_back.png"), 1)->setScale(kPictureScale);
    addChild(make<Sprite>(picture + ".png"), 2)->setScale(kPictureScale);

    path.Set(from, to, Units(kArcHeight));

    setPosition(from);
    scheduleUpdate();
}

void FossilStonePart::update(float dt) {
    elapsed += dt;
    const float progress = kFlightRate * elapsed;
    if (progress < 1) {
        setPosition(path.At(progress));
        setScale(1 + progress);
        return;
    }
    unscheduleUpdate();
    MainLayer::GetMenuScene()
        .GetMenuLayer<FossilStoneAssembleLayer>(ScreenId::FossilStoneAssemble)
        ->OnFossilStonePartDone(this);
}

} // namespace verdantia
