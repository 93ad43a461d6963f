/*
 * Earns war points for a plot with a mythical animal and handles their icon and collection.
 * UpdateWarPointHours turns time into whole hours, GenerateWarPoints stacks their points, and
 * OnWarPointStackChanged matches the icon to the stack. CollectWarPoints credits the whole stack
 * at once; the collectors that UpdateWarPointsCollectors sends out afterwards follow over later
 * frames.
 */
#include "engine/base/Random.h"
#include "framework/app/GameManagerBase.h"
#include "framework/ui/Animations.h"
#include "game/rules/FieldVisitor.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/Countdown.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

#include <algorithm>

namespace verdantia {
namespace {

constexpr int kCollectorCount = 5;
constexpr float kCollectorInterval = 0.1f;

} // namespace

void AnimalPlot::UpdateWarPointHours(double dt) {
    if (!AnimalActor || AnimalType != AnimalKind::Mythical || !zoo.CanParticipateInWar()) return;
    // However long a time skip is, it earns no more than a day's points.
    const double seconds = std::min<double>(dt, kSecondsPerDay);
    // With the time capped at a day, the hours stay few enough for the cast to int below.
    const uint64_t hours = AdvanceCycle(WarPointsGenerateTimeLeft, seconds, kSecondsPerHour, true);
    if (hours > 0) GenerateWarPoints(static_cast<int>(hours));
}

void AnimalPlot::GenerateWarPoints(int hours) {
    const int points = MultiplyCounts(hours, zoo.GetMythicalAnimalWarPoints(PlotIndex, AnimalIndex));
    WarPointsOnStack = AddCounts(WarPointsOnStack, points);
    // While the time away is being calculated the points are stacked without touching the icon.
    if (!zoo.CalcDeltaStateInProgress) OnWarPointStackChanged(false);
}

void AnimalPlot::OnWarPointStackChanged(bool animated) {
    if (WarPointsIcon->isVisible()) {
        if (IsWarPointsStackEmpty()) HideWarPoints(animated);
    } else if (!IsWarPointsStackEmpty() && zoo.GameMode == Mode::Normal) {
        PopInWarPoints();
        WarPointsBounceTimer = randomBetween(2, 3);
    }
}

bool AnimalPlot::IsWarPointsTouch(Vec2 point) const {
    return GameManagerBase::Instance().IsPointInNode(point, WarPointsGlowA, true, false);
}

void AnimalPlot::CollectWarPoints() {
    // Emptying the stack here keeps a second tap from paying again, and lets
    // OnWarPointStackChanged below hide the icon.
    const int points = std::exchange(WarPointsOnStack, 0);
    zoo.AddScore(points, false);
    zoo.OnCollectWarPoints(points);
    zoo.SpawnItemCollect(&zoo, WarPointsIcon->position(), fmt::format("+{}", points), "icon_war_point.png");

    WarPointsCollectorsToSpawn = kCollectorCount;
    // At zero, the first collector leaves on the next update and the other four follow 0.1 s
    // apart.
    WarPointsCollectorTimer = 0;
    OnWarPointStackChanged(true);
    PlaySound("collect_war_points");
}

void AnimalPlot::UpdateWarPointsIcon(float dt) {
    if (!WarPointsIcon->isVisible()) return;
    // The timer stands still while the icon has an action running, so the pause is counted from
    // the end of the last one.
    if (!WarPointsIcon->hasRunningActions() && CountDown(WarPointsBounceTimer, dt)) {
        WarPointsBounceTimer = randomBetween(2, 2.5f);
        Bump(WarPointsIcon, 1.5f, 1, 0.7f);
    }
    Spin(WarPointsGlowA, kGlowDegreesPerSecond, dt);
    Spin(WarPointsGlowB, kGlowDegreesPerSecond, dt);
}

void AnimalPlot::UpdateWarPointsCollectors(float dt) {
    // The timer is not counted down when no collector is left. At most one leaves per call, even
    // after a long frame.
    if (WarPointsCollectorsToSpawn == 0 || !CountDown(WarPointsCollectorTimer, dt)) return;
    --WarPointsCollectorsToSpawn;
    WarPointsCollectorTimer = kCollectorInterval;
    zoo.OnSpawnWarPointsCollector(WarPointsIcon->position());
}

} // namespace verdantia
