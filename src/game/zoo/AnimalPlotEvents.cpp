/*
 * Plays a plot's part in the release, in zoo parties and in the particle burst after a time skip.
 * StartReleaseAnimals begins the token count, ReleaseWildlifeToken raises it, and the last token
 * empties the plot through LetAnimalsGo. Particles move between an active and a free list, so
 * finished ones are used again.
 */
#include "engine/base/Random.h"
#include "framework/ui/Colors.h"
#include "framework/ui/Layout.h"
#include "game/actors/Animal.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/Countdown.h"
#include "game/zoo/MainLayer.h"
#include "game/zoo/PlotParticle.h"

#include <algorithm>

namespace verdantia {
namespace {

constexpr int kParticlesPerBurst = 5;
constexpr float kParticleInterval = 0.1f;

// A new random pause is drawn for each heart, so they rise at uneven intervals.
float DrawHeartPause() {
    return randomBetween(0.2f, 1);
}

} // namespace

void AnimalPlot::StartReleaseAnimals() {
    // The cash that made it the next to buy is about to go.
    if (State != PlotState::Bought) Lock();
    if (AnimalActor) AnimalActor->StartReleaseAnimals();
    PlotSprite->setVisible(false);
    SetPriceVisible(false);
    SetCycleNodesVisible(false);
    SetSpawnNodesVisible(false);
    // The previous release left this at its limit, which would make IsReleaseAnimalsDone true
    // before the first token.
    ReleaseTokensThrown = 0;
}

void AnimalPlot::ReleaseWildlifeToken() {
    if (IsReleaseAnimalsDone()) return;
    // Counts before it passes the number on, so the zoo gets tokens 1 to 5.
    zoo.SpawnWildlifeToken(PlotIndex, ++ReleaseTokensThrown);
    zoo.PlayReleaseAnimalsSwishSound();
    if (ReleaseTokensThrown < kReleaseTokens) return;

    // Empties the plot before the zoo is told, so the zoo finds it locked and without animals.
    LetAnimalsGo();
    zoo.OnReleaseAnimal(PlotIndex);
}

void AnimalPlot::LetAnimalsGo() {
    RemoveAnimal();
    RestartSeason();
    OnStackChanged();
}

bool AnimalPlot::IsReleaseAnimalsDone() const {
    return !HasAnimals() || ReleaseTokensThrown >= kReleaseTokens;
}

void AnimalPlot::StartZooParty() {
    ZooPartyActive = HasAnimals();
    if (!ZooPartyActive) return;
    if (AnimalActor) AnimalActor->StartZooParty();
    HeartTimer = DrawHeartPause();
}

void AnimalPlot::EndZooParty() {
    // Clears the flag as it reads it, so a second call does nothing.
    if (std::exchange(ZooPartyActive, false) && AnimalActor) AnimalActor->EndZooParty();
}

void AnimalPlot::UpdateHearts(float dt) {
    if (!ZooPartyActive || !CountDown(HeartTimer, dt)) return;
    HeartTimer = DrawHeartPause();
    zoo.SpawnHeart(PlotIndex);
}

void AnimalPlot::ClearCashWithTimeSkip() {
    TimeSkipCash = 0;
    // Sets the count instead of adding to it: a skip during a burst with 2 left starts again at 5,
    // not 7.
    ParticlesToEmit = kParticlesPerBurst;
    ParticleTimer = kParticleInterval;
    ParticleColor = color::kBrightGreen;
}

void AnimalPlot::UpdateParticles(float dt) {
    if (ParticlesToEmit == 0 || !CountDown(ParticleTimer, dt)) return;
    --ParticlesToEmit;
    ParticleTimer = kParticleInterval;

    const float scale = randomBetween(0.9f, 1.1f);
    const float speed = Units(randomBetween(230, 270));
    PlotParticle* particle = SpawnPlotParticle(MainLayer::GetAnimalPlotZOrder(PlotIndex) + 1, scale, ParticleColor,
                                               speed, From(PlotSprite, 0, 250).y);
    particle->setPosition(From(PlotSprite, randomBetween(-80, 80), 0));
}

PlotParticle* AnimalPlot::SpawnPlotParticle(int z, float scale, Color color, float speed, float targetY) {
    if (FreeParticles.empty()) FreeParticles.push_back(make<PlotParticle>());
    // The active list takes its own reference before the free list drops its one, so the particle
    // stays alive in between.
    PlotParticle* particle = ActiveParticles.emplace_back(FreeParticles.back());
    FreeParticles.pop_back();
    particle->Setup(this, scale, color, speed, targetY);
    return zoo.addChild(particle, z);
}

void AnimalPlot::OnPlotParticleDone(PlotParticle* particle) {
    const auto active = std::ranges::find(ActiveParticles, particle, &Ref<PlotParticle>::get);
    // A particle that is no longer active is ignored, so a repeated call cannot put it on the free
    // list twice.
    if (active == ActiveParticles.end()) return;
    particle->Cleanup();
    particle->removeFromParent();
    FreeParticles.push_back(*active);
    ActiveParticles.erase(active);
}

} // namespace verdantia
