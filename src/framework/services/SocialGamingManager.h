/// Reports achievements and scores to the store's games service and opens its screens.
#pragma once

#include "framework/app/EngineSingleton.h"

#include <string>

namespace verdantia {

class SocialGamingManager : public EngineSingleton<SocialGamingManager> {
public:
    bool IsAvailable() const { return true; }
    bool IsSignedIn() const;

    // Neither games service needs or offers these.
    void AuthenticatePlayer() {}
    void Hide() {}
    void ResetAchievements() {}

    void SubmitScore(const std::string& leaderboardId, int score, const std::string& text = {});
    void SubmitAchievement(const std::string& achievementId, float percent);
    void IncrementAchievement(const std::string& achievementId, int steps);
    void UnlockAchievement(const std::string& achievementId);
    /// An empty id shows all leaderboards. A player who is not signed in is asked to sign in instead.
    void ShowLeaderboard(const std::string& leaderboardId);
    void ShowAchievements();

    static std::string GetAchievementUserDefaultKeyName(const std::string& achievementId);
};

} // namespace verdantia
