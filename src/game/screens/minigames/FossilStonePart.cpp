#include "game/screens/minigames/FossilStonePart.h"

#include "engine/scene/Sprite.h"
#include "framework/ui/Layout.h"
#include "framework/ui/MenuScene.h"
#include "game/screens/minigames/FossilStoneAssembleLayer.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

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

    const Vec2 apex{std::min(from.x, to.x) + std::abs(from.x - to.x) / 2, std::max(from.y, to.y) + Units(kArcHeight)};
    const float rise = from.distanceTo(apex);
    const float fall = to.distanceTo(apex);
    path.valueMode = Ipol::ValueMode::Smoothstep;
    path.BeginKeys(3, 2);
    path.AddKey2f(0, from.x, from.y);
    path.AddKey2f(rise / (rise + fall), apex.x, apex.y);
    path.AddKey2f(1, to.x, to.y);

    setPosition(from);
    scheduleUpdate();
}

void FossilStonePart::update(float dt) {
    elapsed += dt;
    const float progress = kFlightRate * elapsed;
    if (progress < 1) {
        path.Compute(progress);
        setPosition({path.values[0], path.values[1]});
        setScale(1 + progress);
        return;
    }
    unscheduleUpdate();
    MainLayer::GetMenuScene()
        .GetMenuLayer<FossilStoneAssembleLayer>(ScreenId::FossilStoneAssemble)
        ->OnFossilStonePartDone(this);
}

} // namespace verdantia
