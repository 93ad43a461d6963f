/*
 * Moves an icon from one point to another in half a second and then reports to the main layer.
 * Setup stores the ends and restarts the clock, Tick turns the elapsed time into progress, and the
 * virtual Move places the icon. CashCollector swaps in an arc when asked.
 */
#include "game/actors/HUDCollector.h"

#include "framework/ui/Layout.h"
#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {
namespace {

constexpr float kFlightSeconds = 0.5f;
/// Above the higher end of the flight.
constexpr float kArcHeight = 300;

} // namespace

HUDCollector::HUDCollector(Cargo cargo, std::string_view icon, float iconScale) : cargo(cargo) {
    addChild(make<Sprite>(icon))->setScale(iconScale);
}

void HUDCollector::Setup(Vec2 start, Vec2 end, int carried) {
    GameObject::Setup(nullptr, 0);
    value = carried;
    elapsed = 0;
    from = start;
    to = end;
    setPosition(start);
}

bool HUDCollector::Tick(float dt) {
    GameObject::Tick(dt);
    elapsed += dt;
    if (elapsed >= kFlightSeconds) {
        // Leaving before Move keeps progress below 1, and the layer hears of the arrival while
        // this Tick is still running.
        OnDone();
        return false;
    }
    Move(elapsed / kFlightSeconds);
    return true;
}

void HUDCollector::OnDone() {
    GetMainLayer()->OnHUDCollectorDone(this);
}

void CashCollector::Setup(Vec2 start, Vec2 end, bool inAnArc) {
    HUDCollector::Setup(start, end);
    curved = inAnArc;
    if (!curved) return;

    path.Set(start, end, Units(kArcHeight));
}

void CashCollector::Move(float progress) {
    if (!curved) return HUDCollector::Move(progress);
    setPosition(path.At(progress));
}

} // namespace verdantia
