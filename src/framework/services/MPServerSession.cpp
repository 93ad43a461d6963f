// The commands that run the session and the war season: the date, the start and the score.
#include "framework/app/GameManagerBase.h"
#include "framework/services/MPReply.h"
#include "framework/services/MPRequest.h"
#include "framework/services/MPServer.h"
#include "framework/services/SocialGamingManager.h"

#include <algorithm>
#include <limits>

namespace verdantia {

namespace {

constexpr std::string_view kSeasonRunning = "OK";
constexpr std::string_view kSeasonAwaited = "OK_NEXT_SEASON";
constexpr std::string_view kNewSeason = "OK_NEW_SEASON";
constexpr std::string_view kUpdateGame = "WARNING_UPDATE_GAME";

/// A status word followed by items.
struct StatusReply {
    // Members are initialised in declaration order, so `status` is ready when `items` is cut
    // behind it and its comma. "OK,s=7" gives "OK" and "s=7". For a bare "OK" the minimum keeps
    // the offset at 2, which gives empty items where an offset of 3 would make substr throw. Both
    // views point into the body, which must outlive them.
    explicit StatusReply(std::string_view body)
        : status(body.substr(0, body.find(','))), items(body.substr(std::min(status.size() + 1, body.size()))) {}

    std::string_view status;
    std::string_view items;
};

int SaturatingSum(std::int64_t a, std::int64_t b) {
    // The sum is made in 64 bits and clamped afterwards: 2147483647 plus 5 stays 2147483647
    // instead of overflowing.
    return static_cast<int>(
        std::clamp<std::int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

MPPlatform MPServer::OwnPlatform(MPPlatform elsewhere) {
    switch (GameManagerBase::Instance().GetAndroidPlatform()) {
    case AndroidPlatform::Default: return MPPlatform::Android;
    case AndroidPlatform::Amazon: return MPPlatform::Amazon;
    default: return elsewhere;
    }
}

void MPServer::MPGetDate() {
    if (std::exchange(gettingDate, true)) return;
    Send(MPRequest("datetime"), [this](const std::string* body) {
        gettingDate = false;
        lastDateTime = Now();
        // Cleared before the reply is judged, so a failed request leaves no stale date behind.
        serverDate.clear();
        serverTimeZone.clear();
        if (IsFailedReply(body)) return;
        for (const auto& [key, value] : platform::parseItems(*body, ',')) {
            if (key == "d") serverDate = value;
            if (key == "tz") serverTimeZone = value;
        }
    });
}

void MPServer::MPStartSession(Callback callback, MPSessionMode mode) {
    if (std::exchange(startingSession, true)) return;
    // Emptied when the request goes out, not when it is answered, so points added in between still
    // count once the session starts.
    if (mode != MPSessionMode::Retry) pendingWarScore = 0;
    startSessionFailedTime = 0;

    Send(StartRequest(mode), [this, callback = std::move(callback)](const std::string* body) {
        startingSession = false;
        // The first test also rules out a null body, so the dereference after it is reached only
        // with a text.
        const bool started = !IsFailedReply(body) && ReadStartReply(*body);
        Report(callback, started);
        if (!started) MPOnStartSessionFailed();
    });
}

MPRequest MPServer::StartRequest(MPSessionMode mode) const {
    switch (mode) {
    case MPSessionMode::Start:
    // A retry sends the same command as a start; they differ only in the pending points, which
    // MPStartSession has already dealt with.
    case MPSessionMode::Retry:
        return MPRequest::ForGame("startsession")
            .Signed("userid", userId)
            .Signed("fbid", fbUserId)
            .Signed("version", DeviceServices::GetAppVersionString())
            .Signed("os", static_cast<int>(OwnPlatform(MPPlatform::Ios)))
            .Signed("cs", cloudSaveCounter)
            .Signed("cl", cloudLoadCounter);
    case MPSessionMode::Restart:
        return MPRequest::ForGame("restartsession")
            .Signed("userid", userId)
            .Signed("cs", cloudSaveCounter)
            .Signed("cl", cloudLoadCounter);
    }
    return MPRequest("startsession");
}

void MPServer::MPOnStartSessionFailed() {
    startSessionFailedTime = Now();
}

// Applies the status word first and the items second, because the season callback reads
// newWarSeason and needToUpdateGame. An unknown status returns before the items are read, so the
// season, the cookie and the pending points stay as they were.
bool MPServer::ReadStartReply(std::string_view body) {
    const auto [status, items] = StatusReply(body);
    // Remembered now because ResetSeason and the items may overwrite both; KeepWaitingResult puts
    // them back at the end.
    const int waitingPosition = lastSeasonPosition;
    const int waitingWarScore = lastSeasonWarScore;
    needToUpdateGame = status == kUpdateGame;
    if (status == kNewSeason) {
        ResetSeason(kUnknownSeason);
        warScoreCloudLock = false;
    } else if (status == kSeasonAwaited || status == kUpdateGame) {
        ResetSeason(kNoSeason);
    } else if (status != kSeasonRunning) {
        return false;
    }
    newWarSeason = status == kNewSeason;
    if (needToUpdateGame) showUpdateGameWarning = true;

    ReadSeasonItems(items, [this](int season) {
        // Only a plain "OK" can find the kept season out of date. With season 4 kept, "OK,s=5"
        // sets warSeason to 0 and restartSession to true, and MPRunTimedDuties then sends the
        // restart. A kept season of -1 counts as different too. After "OK_NEXT_SEASON" the season
        // is already 0, so the reported one is simply taken.
        const bool outOfDate = !newWarSeason && !needToUpdateGame && warSeason != kNoSeason && warSeason != season;
        warSeason = outOfDate ? kNoSeason : season;
        if (!outOfDate) return;
        restartSession = true;
        // Drops a place that this reply gave before its "s" item; one that was waiting earlier is
        // still restored by KeepWaitingResult.
        lastSeasonPosition = kUnknown;
    });

    // A war score counts only with the cookie it was saved under: neither an edited save nor last season's.
    if (!newWarSeason && HashString(std::to_string(warScore), cookie) != warScoreHash) warScore = 0;
    // Added after the hash test, which has to see the score as it was saved. The exchange empties
    // the pending points, so they are counted once.
    warScore = SaturatingSum(warScore, std::exchange(pendingWarScore, 0));
    KeepWaitingResult(waitingPosition, waitingWarScore);
    return true;
}

void MPServer::KeepWaitingResult(int waitingPosition, int waitingWarScore) {
    // The server reports a position once, so a later season's reply must not take one that is still to be collected,
    // and one that has just come must outlive a kill.
    if (waitingPosition != kUnknown) {
        lastSeasonPosition = waitingPosition;
        lastSeasonWarScore = waitingWarScore;
    } else if (lastSeasonPosition != kUnknown) {
        MPOnSeasonResult();
    }
}

// Leaves the cookie, the season's date and lastSeasonWarScore alone; ReadSubmitReply relies on the
// last, which it fills just before the call.
void MPServer::ResetSeason(int season) {
    warSeason = season;
    warScore = 0;
    lastSeasonPosition = kUnknown;
}

// The season goes to a callback because a start compares it with the kept one, while a submission
// takes it as it is. A season without a leading number is ignored.
void MPServer::ReadSeasonItems(std::string_view items, const std::function<void(int season)>& onSeason) {
    for (const auto& [key, value] : platform::parseItems(items, ',')) {
        if (key == "mep") {
            ReadNumber(value, lastSeasonPosition);
            // Places count from 1; any other is as unknown as an absent one.
            if (lastSeasonPosition < 1) lastSeasonPosition = kUnknown;
        }
        if (key == "tz") warSeasonTimeZone = value;
        if (key == "c") cookie = value;
        if (key == "d") warSeasonDateTime = value;
        if (key == "s") {
            if (const std::optional<int> season = platform::parseLeadingNumber<int>(value)) onSeason(*season);
        }
    }
}

bool MPServer::MPUpdateScore(Callback callback, const std::string& leaderboardId) {
    if (submittingScore) return true;
    // An empty cookie means there is no session; the score is then not marked as taken and can be
    // offered again later.
    if (startingSession || cookie.empty() || score == scoreSubmitted) return false;

    // The score counts as taken from here on, even if the cloud lock keeps it from the server, so
    // the next call with the same score does nothing.
    scoreSubmitted = score;
    lastSubmitScoreTimestamp = Now();
    if (!warScoreCloudLock && MPCanTakePart()) MPSubmitScore(std::move(callback));
    if (!leaderboardId.empty()) SocialGamingManager::Instance().SubmitScore(leaderboardId, score);
    return true;
}

// Tests neither the cloud lock nor the cookie. Those gates are in MPUpdateScore, and a direct
// caller passes them by.
void MPServer::MPSubmitScore(Callback callback) {
    if (std::exchange(submittingScore, true)) return;
    Send(MPRequest::ForGame("submitscore")
             .Signed("userid", userId)
             .Signed("score", score)
             .Signed("score2", warScore)
             .Signed("cookie", cookie),
         [this, callback = std::move(callback)](const std::string* body) {
             submittingScore = false;
             const bool taken = !IsFailedReply(body);
             if (taken) ReadSubmitReply(*body);
             Report(callback, taken);
         });
}

void MPServer::ReadSubmitReply(std::string_view body) {
    const auto [status, items] = StatusReply(body);
    const int waitingPosition = lastSeasonPosition;
    const int waitingWarScore = lastSeasonWarScore;
    if (status == kUpdateGame) {
        newWarSeason = false;
        needToUpdateGame = true;
        ResetSeason(kNoSeason);
    } else if (status == kNewSeason) {
        // Has to come before ResetSeason, which sets warScore to 0 and would lose the ended
        // season's score.
        lastSeasonWarScore = warScore;
        newWarSeason = true;
        ResetSeason(kUnknownSeason);
        // No comparison is needed here, as ResetSeason has just made the season unknown.
        ReadSeasonItems(items, [this](int season) { warSeason = season; });
    }
    KeepWaitingResult(waitingPosition, waitingWarScore);
}

} // namespace verdantia
