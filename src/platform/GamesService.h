/// The games-service module: sign-in, leaderboards, achievements and saved games.
#pragma once

#include "platform/Module.h"

#include <cstdint>
#include <string>

namespace verdantia::platform {

class GamesServiceListener {
public:
    virtual ~GamesServiceListener() = default;

    virtual void onConnectionStatusChanged(bool /*connected*/) {}
    virtual void onScoreSubmitted(const std::string& /*leaderboard*/, std::int64_t /*score*/, bool /*bestEver*/,
                                  bool /*bestOfWeek*/, bool /*bestOfDay*/) {}
    virtual void onIncrementalAchievementUnlocked(const std::string& /*achievement*/) {}
    virtual void onIncrementalAchievementStep(const std::string& /*achievement*/, double /*steps*/) {}
    virtual void onAchievementUnlocked(const std::string& /*achievement*/, bool /*newlyUnlocked*/) {}
};

class GamesService : public Module<GamesServiceListener> {
public:
    virtual bool isSignedIn() const { return false; }
    virtual void signIn(bool /*showDialog*/) {}

    virtual void submitScore(const std::string& /*leaderboard*/, std::int64_t /*score*/) {}
    virtual void showLeaderboard(const std::string& /*leaderboard*/) {}
    virtual void showAllLeaderboards() {}

    virtual void incrementAchievement(const std::string& /*achievement*/, double /*steps*/) {}
    virtual void unlockAchievement(const std::string& /*achievement*/) {}
    virtual void showAchievements() {}

    /// False when the service did not take the bytes.
    virtual bool saveGame(const std::string& /*name*/, const std::string& /*bytes*/) { return false; }
    virtual void fetchSavedGameNames() {}
    virtual void loadSavedGame(const std::string& /*name*/) {}
};

} // namespace verdantia::platform
