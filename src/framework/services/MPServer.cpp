/*
 * Holds the clock, the gates and the way out to the score server that the other MPServer methods
 * share. MPRunTimedDuties compares the current time with the stamps those methods leave and starts
 * whatever is due. A request goes through Send, which signs it, posts it and passes the reply's
 * body, or null after a failed transfer, to the handler of its command. The in-flight flags belong
 * to the commands, which set them before Send and clear them in the handler.
 */
#include "framework/services/MPServer.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "framework/app/AppConfig.h"
#include "framework/app/Dates.h"
#include "framework/services/FacebookManager.h"
#include "framework/services/MPRequest.h"
#include "platform/Platform.h"
#include "platform/Sha1.h"

namespace verdantia {

namespace {

constexpr const char* kEndpoint = "/scripts/mpserver.php";
constexpr const char* kScoreLeaderboard = "TopScores";

constexpr double kSubmitPeriod = 60;
constexpr double kNamePeriod = 60;
constexpr double kAvatarPeriod = 120;
constexpr double kSocialDetailsPeriod = 180;
constexpr double kDatePeriod = 3600;
constexpr double kRankPeriod = 180;
/// After a failed session start, date request or rank request.
constexpr double kRetryPeriod = 60;

} // namespace

void MPServer::MPRunTimedDuties() {
    const double now = Now();
    // The stamp moves only when MPUpdateScore takes a score, so after a quiet minute this is tried
    // on each call until there is a session and a changed score.
    if (now > lastSubmitScoreTimestamp + kSubmitPeriod) MPUpdateScore({}, kScoreLeaderboard);
    if (!playerNameTemp.empty() && now > lastUpdateNameTime + kNamePeriod) MPUpdateName({});
    if (avatarIdTemp != kNoAvatar && now > lastUpdateAvatarTime + kAvatarPeriod) MPUpdateAvatar({});
    if (!fbUserNameTemp.empty() && now > lastUpdateFBDetailsTime + kSocialDetailsPeriod) MPUpdateUserFBDetails();
    if (std::exchange(restartSession, false)) MPStartSession({}, MPSessionMode::Restart);
    if (!startingSession && MPNeedToUpdateDate()) MPGetDate();
    // MPStartSession sets the failure time back to 0, so one failure leads to one retry rather
    // than one per frame.
    if (startSessionFailedTime != 0 && now > startSessionFailedTime + kRetryPeriod)
        MPStartSession({}, MPSessionMode::Retry);
}

void MPServer::MPPostponeProfileUpdates() {
    lastUpdateNameTime = lastUpdateAvatarTime = lastUpdateFBDetailsTime = Now();
}

bool MPServer::MPIsMeRankDue() const {
    const double now = Now();
    // The two stamps wait differently: a rank received at 1000 holds the next request until after
    // 1180, a failure at 1000 only until after 1060.
    return now > lastGetMeRankTimestamp + kRankPeriod && now > lastGetMeRankFailedTime + kRetryPeriod &&
           MPIsConnected() && !IsMPAnyProcessInProgress() && warSeason != kNoSeason && MPCanTakePart();
}

bool MPServer::MPIsPlayerNameValid() const {
    return playerName.find_first_not_of(' ') != std::string::npos;
}

bool MPServer::MPCanTakePart() const {
    return MPIsPlayerNameValid() || FacebookManager::Instance().IsLoggedIn();
}

bool MPServer::MPIsConnected() const {
    // Says only that no start is in flight or waiting for its retry, which by the default values
    // also holds before the first start.
    return !startingSession && startSessionFailedTime == 0;
}

bool MPServer::IsMPAnyProcessInProgress() const {
    return gettingDate || startingSession || submittingScore || gettingFriendsScores || gettingWarSeasonScores ||
           gettingCampWarScores || gettingDailyRewards || gettingWarUserRank || updatingName || updatingAvatar ||
           updatingFBDetails;
}

bool MPServer::MPNeedToUpdateDate() const {
    // A failed date request leaves serverDate empty, so the next one is due after 60 seconds
    // instead of 3600.
    return Now() > lastDateTime + (serverDate.empty() ? kRetryPeriod : kDatePeriod);
}

bool MPServer::IsCampWarScoresValid() const {
    return campWarScoreIos != kUnknown && campWarScoreAndroid != kUnknown;
}

std::string MPServer::MPGetGameParam() {
    switch (AppConfig::Instance().getGameID()) {
    case 0: return "verdantia";
    case 1: return "aquarantia";
    default: return {};
    }
}

std::string MPServer::HashString(std::string_view first, std::string_view second) {
    return platform::sha1Hex(std::string(first).append(second));
}

double MPServer::Now() {
    return Dates::GetTimeIntervalSinceOSRefDate();
}

bool MPServer::MPProcessResponse(const HttpResponse& response) {
    logLine("response code: {}", response.status);
    if (!response.succeeded()) logLine("http request failed, error buffer: {}", response.error);
    return response.succeeded();
}

void MPServer::Send(const MPRequest& request, ReplyHandler handler) {
    HttpRequest post{.method = HttpRequest::Method::Post,
                     .url = platform::Platform::get().settings.serverUrl + kEndpoint,
                     .body = request.FormText(MPGetCookie())};
    // The handlers capture the client's `this`. The weak reference expires when the client and its
    // `alive` member are destroyed, and a reply that comes later is then dropped before it can
    // touch them.
    auto onReply = [client = std::weak_ptr(alive), handler = std::move(handler)](const HttpResponse& response) {
        if (!client.expired()) handler(MPProcessResponse(response) ? &response.body : nullptr);
    };
    Engine::get().http().send(std::move(post), std::move(onReply));
}

} // namespace verdantia
