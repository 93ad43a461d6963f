/*
 * Implements analytics, review, push and games-service calls by writing a log line for each. The
 * games service does more: its sign-in and its screens also make a visit outside the app, and the
 * sign-in changes state and tells the listener.
 */
#include "platform/standins/LoggingModules.h"

#include "engine/base/Log.h"
#include "platform/standins/OutsideVisit.h"

namespace verdantia::platform {

void LoggingAnalytics::logEvent(std::string_view name, const Parameters& parameters) {
    std::string line = fmt::format("analytics: {}", name);
    // Each parameter is appended as a space and key=value, in the container's own order.
    for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, value);
    logText(line);
}

void LoggingReview::userDidSignificantEvent(bool) {
    logLine("review: significant event");
}

void LoggingReview::showPrompt(bool) {
    logLine("review: prompt");
}

void LoggingReview::rate() {
    // setRateInStore only records the choice; it has its effect here, in the wording.
    logLine("review: rate in the {}", rateInStore ? "store" : "game");
}

void LoggingPush::init() {
    logLine("push: no notifications will arrive");
}

void LoggingGamesService::signIn(bool) {
    logLine("games service: sign in");
    // The task keeps `this`, so the service must still exist when the visit runs.
    visitOutside([this] {
        // Set before the listener is called, so isSignedIn already agrees with what it is told.
        // The flag is held in memory only and starts false with each new object.
        signedIn = true;
        if (listener) listener->onConnectionStatusChanged(true);
    });
}

void LoggingGamesService::submitScore(const std::string& leaderboard, std::int64_t score) {
    logLine("games service: score {} on {}", score, leaderboard);
}

void LoggingGamesService::showLeaderboard(const std::string& leaderboard) {
    logLine("games service: show leaderboard {}", leaderboard);
    visitOutside();
}

void LoggingGamesService::showAllLeaderboards() {
    logLine("games service: show all leaderboards");
    visitOutside();
}

void LoggingGamesService::incrementAchievement(const std::string& achievement, double steps) {
    logLine("games service: achievement {} advanced by {}", achievement, steps);
}

void LoggingGamesService::unlockAchievement(const std::string& achievement) {
    logLine("games service: achievement {} unlocked", achievement);
}

void LoggingGamesService::showAchievements() {
    logLine("games service: show achievements");
    visitOutside();
}

} // namespace verdantia::platform
