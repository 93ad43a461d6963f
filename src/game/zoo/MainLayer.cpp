/*
 * Sets up the zoo screen and runs its frame. The init method builds the scenery and the HUD, and
 * update then steps the services, the HUD, the payouts, the plots and the prompts in a fixed
 * order. The timed duties compare saved moments with a single clock reading per frame, which
 * update takes and passes on.
 */
#include "game/zoo/MainLayer.h"

#include "engine/base/Random.h"
#include "framework/services/AdManager.h"
#include "game/app/GameManager.h"
#include "game/rules/FieldVisitor.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/ZooDepth.h"

#include <algorithm>

namespace verdantia {

namespace {

constexpr double kAutosaveSeconds = 60;
/// The rank is not fetched in the first moments of a visit.
constexpr double kRankFetchDelaySeconds = 30;

// Offsets from the centre of the screen, indexed by plot. A plot added without an entry would be
// zero-filled and stand at the centre.
constexpr Vec2 kPlotOffsets[kPlotCount] = {
    {-486, -376}, {126, -230}, {516, -254}, {766, -190}, {-716, -134}, {-500, 62}, {-82, 76}, {364, 40}, {740, 224},
};

} // namespace

// The bases receive the pointer before the members of MainLayer are constructed, so their
// constructors must not use those members through it.
MainLayer::MainLayer() : EffectPools(this), ZooMessages(this), ZooHands(this) {}

void MainLayer::init() {
    MenuLayer::init();
    // The first visitor's timer starts between one and two seconds.
    VisitorSpawnTimer = 1 + randomFraction();
    SetupAchievements();
    CreateScenery();
    CreateHUD(this);
    CreateMessagePanel();
}

void MainLayer::CreateScenery() {
    AddPicture("main_background.png", FromCentre(0, 0), {.z = depth::kBackground});
    AddPicture("playfield_info.png", FromCentre(300, -420), {.z = depth::kSign});
    AddPicture("playfield_wood1.png", FromCentre(176, 20), {.z = depth::kLog});
}

float MainLayer::GetContentDeltaX() {
    return ContentInset().x;
}

float MainLayer::GetContentDeltaY() {
    return ContentInset().y;
}

Vec2 MainLayer::GetAnimalPlotPosition(int plot) {
    const Vec2 offset = plot >= 0 && plot < kPlotCount ? kPlotOffsets[plot] : Vec2{};
    return FromCentre(offset.x, offset.y);
}

void MainLayer::update(float dt) {
    MenuLayer::update(dt);
    AdManager::Instance().Update(dt);
    sharedGameManager().ValidateLoopedAudioWrappers();
    // A save repaired to the largest time stays valid.
    OnlineTime = std::min(OnlineTime + dt, kMaxSavedTime);
    ReleaseSequenceClock += dt;

    const double now = Dates::GetTimeIntervalSinceOSRefDate();
    UpdateAutosave(now);
    UpdateScoreServer(now);
    UpdateHUD(now);
    UpdateSideHUD();
    ShowSideHUDWhenDue();
    UpdatePayouts(dt);
    UpdateMessageTimes(dt);
    for (const auto& plot : AnimalPlots) plot->Update(dt);
    UpdateZooEvents(dt);
    UpdatePrompts(dt, now);
}

void MainLayer::UpdateAutosave(double now) {
    // A time in the future means that the clock was set back; waiting for it could take for ever.
    const auto isOver = [now](double since) { return now > since + kAutosaveSeconds || now < since; };
    // Both waits must be over: 100 s after the last save, but 20 s after the zoo was shown,
    // nothing is saved yet. A save has to renew LastSaveTimestamp, or the next frame would save
    // again.
    if (isOver(LastSaveTimestamp) && isOver(ZooShownTime)) Autosave();
}

void MainLayer::UpdateScoreServer(double now) {
    MPRunTimedDuties();
    UpdateProfilePictureCaches(now);
    // The reply calls back into this layer, which therefore has to outlive the request.
    if (IsHUDMultiplayerAllowed() && now > ZooShownTime + kRankFetchDelaySeconds && MPIsMeRankDue())
        MPGetWarUserRank(userId, [this](int rank) { MPOnGetMeRank(rank); });
}

void MainLayer::UpdateProfilePictureCaches(double now) {
    const auto expire = [now](bool& stale, double& since) {
        // A cache already marked stale keeps its timestamp, so the two days are not counted anew
        // until the mark is cleared.
        if (stale || now <= since + 2 * kSecondsPerDay) return;
        stale = true;
        since = now;
    };
    expire(UpdateFBFriendsProfilePicturesCache, UpdateFBFriendsProfilePicturesCacheTimestamp);
    expire(UpdateFBWarProfilePicturesCache, UpdateFBWarProfilePicturesCacheTimestamp);
}

} // namespace verdantia
