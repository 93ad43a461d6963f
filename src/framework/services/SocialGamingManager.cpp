/*
 * Sends scores, achievements and screen requests to one of two back ends, picked anew on each call
 * from the current Android store. Amazon is reached through named bridge calls that take an
 * achievement's progress as a percent. The other stores go through the games service, which takes
 * steps, so a percent is first turned into steps with the help of a value kept in the saved
 * values.
 */
#include "framework/services/SocialGamingManager.h"

#include "engine/Engine.h"
#include "engine/io/SavedValues.h"
#include "framework/app/GameManagerBase.h"
#include "platform/BridgeMethods.h"
#include "platform/Platform.h"

#include <cmath>

namespace verdantia {

namespace gamecircle = platform::gamecircle;
using platform::bridge;

namespace {

// Serves both as the threshold for unlocking in steps and as the percent that stands for an unlock
// on Amazon.
constexpr float kComplete = 100;

/// The Amazon store has a service of its own behind the bridge; all others use the plug-in module.
bool UsesGameCircle() {
    return GameManagerBase::Instance().GetAndroidPlatform() == AndroidPlatform::Amazon;
}

platform::GamesService& Service() {
    return *platform::Platform::get().gamesService;
}

/// The module counts whole steps, so the percent it has been told of is kept here.
void ReportProgressAsSteps(const std::string& achievementId, float percent) {
    SavedValues& defaults = Engine::get().savedValues();
    const std::string key = SocialGamingManager::GetAchievementUserDefaultKeyName(achievementId) + "_progress";
    const float reported = defaults.getFloat(key, 0);
    // The difference from the stored percent is cut to whole steps. Reports of 33.4, 66.7 and 100
    // send 33 steps each, 99 in all, which is why the unlock is sent separately.
    const float steps = std::trunc(percent - reported);
    // Each report drops its fraction of a step, so the steps alone would never add up to the whole.
    const bool completes = percent >= kComplete && reported < kComplete;

    if (steps >= 1) Service().incrementAchievement(achievementId, steps);
    if (completes) Service().unlockAchievement(achievementId);
    // The percent is stored only when something was sent. A rise from 33.4 to 33.9 leaves 33.4 in
    // place, so small gains add up until they make a step; a lower percent changes nothing.
    if (steps >= 1 || completes) defaults.setFloat(key, percent);
}

} // namespace

bool SocialGamingManager::IsSignedIn() const {
    return UsesGameCircle() ? bridge().call(gamecircle::kIsSignedIn) : Service().isSignedIn();
}

void SocialGamingManager::SubmitScore(const std::string& leaderboardId, int score, const std::string&) {
    if (UsesGameCircle())
        bridge().call(gamecircle::kSubmitScore, leaderboardId, score);
    else
        Service().submitScore(leaderboardId, score);
}

void SocialGamingManager::SubmitAchievement(const std::string& achievementId, float percent) {
    if (UsesGameCircle())
        bridge().call(gamecircle::kUpdateAchievement, achievementId, percent);
    else
        ReportProgressAsSteps(achievementId, percent);
}

// Does nothing on Amazon, where progress goes by percent. Steps sent here are not added to the
// percent that SubmitAchievement stores.
void SocialGamingManager::IncrementAchievement(const std::string& achievementId, int steps) {
    if (!UsesGameCircle()) Service().incrementAchievement(achievementId, steps);
}

void SocialGamingManager::UnlockAchievement(const std::string& achievementId) {
    if (UsesGameCircle())
        bridge().call(gamecircle::kUpdateAchievement, achievementId, kComplete);
    else
        Service().unlockAchievement(achievementId);
}

// Sign-in is checked before the id, so a signed-out player gets the sign-in request whichever
// leaderboard was asked for, and the call ends there.
void SocialGamingManager::ShowLeaderboard(const std::string& leaderboardId) {
    if (UsesGameCircle())
        bridge().call(gamecircle::kShowLeaderboard, leaderboardId);
    else if (!Service().isSignedIn())
        Service().signIn(true);
    else if (leaderboardId.empty())
        Service().showAllLeaderboards();
    else
        Service().showLeaderboard(leaderboardId);
}

void SocialGamingManager::ShowAchievements() {
    if (UsesGameCircle())
        bridge().call(gamecircle::kShowAchievements);
    else if (Service().isSignedIn())
        Service().showAchievements();
    else
        Service().signIn(true);
}

// The stored progress lives under this name plus a suffix. If the name changed, earlier progress
// would read as 0 and its steps would be sent again.
std::string SocialGamingManager::GetAchievementUserDefaultKeyName(const std::string& achievementId) {
    return "Achievement_" + achievementId;
}

} // namespace verdantia
