/// The modules for which a line in the log stands in.
#pragma once

#include "platform/Analytics.h"
#include "platform/GamesService.h"
#include "platform/Push.h"
#include "platform/Review.h"

namespace verdantia::platform {

class LoggingAnalytics final : public Analytics {
public:
    void logEvent(std::string_view name, const Parameters& parameters) override;
};

class LoggingReview final : public Review {
public:
    void userDidSignificantEvent(bool canPrompt) override;
    void showPrompt(bool force) override;
    void setRateInStore(bool inStore) override { rateInStore = inStore; }
    void rate() override;

private:
    bool rateInStore = false;
};

class LoggingPush final : public Push {
public:
    void init() override;
};

/// Its sign-in and its screens leave the game and come back. It keeps no saved games.
class LoggingGamesService final : public GamesService {
public:
    bool isSignedIn() const override { return signedIn; }
    void signIn(bool showDialog) override;

    void submitScore(const std::string& leaderboard, std::int64_t score) override;
    void showLeaderboard(const std::string& leaderboard) override;
    void showAllLeaderboards() override;

    void incrementAchievement(const std::string& achievement, double steps) override;
    void unlockAchievement(const std::string& achievement) override;
    void showAchievements() override;

private:
    bool signedIn = false;
};

} // namespace verdantia::platform
