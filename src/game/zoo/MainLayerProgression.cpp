/*
 * Applies three kinds of progress: a new player level, a hired specialist and a watched gem video.
 * Each method changes the counts first and then passes the change on to scores, achievements,
 * sounds or plots.
 */
#include "engine/base/Random.h"
#include "framework/app/Analytics.h"
#include "framework/app/GameAudio.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

namespace {

constexpr int kScorePerLevel = 100;
constexpr int kScorePerSpecialist = 100;

} // namespace

void MainLayer::PlayerLevelUp() {
    ++PlayerLevel;
    PlayerLevelCounter = 0;
    AddScore(kScorePerLevel, false);
    IncrementAchievement(Achievement::PlayerLevel, 1);
    LogEvent("level_up", {{"level", std::to_string(PlayerLevel)}});
}

void MainLayer::BuyNextZooSpecialist(Specialist tab) {
    int& hired = ZooSpecialistCount[static_cast<int>(tab)];
    // The price depends on how many are already hired, so it is taken before the count goes up:
    // the third specialist is priced with 2.
    SubGems(GetZooSpecialistPrice(tab, hired), "zoo_specialist");
    ++hired;
    // The caches are dropped after the count has changed and before the plots are told, so that
    // new figures include the new specialist.
    ResetEconomyCaches();
    if (tab == Specialist::Speed) {
        for (const auto& plot : AnimalPlots) plot->OnCashProductionSpeedChange();
    }
    PlaySound(hired == kMaxSpecialistsPerTab ? "achieved_something" : "buy_upgrade");
    AddScore(kScorePerSpecialist, false);
}

void MainLayer::OnVideoForGemsWatchAd() {
    SpendVideoForGemsTicket();
    AddGems(kGemsPerVideo, true);
    // The draw runs from 0 to 99, so a chance of 25 would win on 0 to 24.
    if (randomBelow(100) < kVideoPawboxChancePercent) AcquirePawbox(false, "videoforgems");
    OnGemsChanged(true);
    IncrementAchievement(Achievement::VideosForGems, 1);
    PlaySound("collect_gem");
}

} // namespace verdantia
