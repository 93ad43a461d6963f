/// The client of the score server: the session, the war season, scores, the leaderboard and the player's profile.
#pragma once

#include "framework/services/MPUserDetails.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdantia {

class MPRequest;
struct HttpResponse;

enum class MPSessionMode {
    Start = 0,
    Restart = 1,
    Retry = 2, ///< A start that keeps the pending war points.
};

enum class MPNameResult { Accepted = 0, Failed = 1, CantChange = 2, AlreadyInUse = 3, Invalid = 4, Empty = 5 };

/// A request made while another of its kind is in flight is dropped, and its callback is never called. Any callback
/// may be empty. The deriving class saves and loads the fields.
class MPServer {
public:
    using Callback = std::function<void(bool success)>;
    using RankCallback = std::function<void(int rank)>;
    using NameCallback = std::function<void(MPNameResult result)>;

    static constexpr int kUnknownSeason = -1;
    static constexpr int kNoSeason = 0;
    static constexpr int kNoAvatar = -1;
    /// Of a position, a rank or a camp's score.
    static constexpr int kUnknown = -1;

    MPServer() = default;
    MPServer(const MPServer&) = delete;
    MPServer& operator=(const MPServer&) = delete;
    virtual ~MPServer() = default;

    /// The secret that signs requests.
    virtual std::string MPGetCookie() = 0;
    virtual void MPOnStartSessionFailed();
    virtual void MPOnSaveData() = 0;
    /// A season's result has come, which the server reports only once; by default it is saved at once.
    virtual void MPOnSeasonResult() { MPOnSaveData(); }
    virtual void MPOnDailyRewardsProcessData(const std::string& /*reply*/) {}
    virtual void MPOnDailyRewardsFailed(const std::string& /*reply*/) {}

    // Session and scores.
    void MPGetDate();
    void MPStartSession(Callback callback, MPSessionMode mode);
    /// Takes the score for submission if it changed, and reports it to the games service's leaderboard, if one is
    /// named. True when it was taken or a submission is already in flight.
    bool MPUpdateScore(Callback callback, const std::string& leaderboardId);
    void MPSubmitScore(Callback callback);

    // Standings.
    void MPGetWarSeasonScores(Callback callback, int top);
    /// The callback gets `kUnknown` on failure.
    void MPGetWarUserRank(const std::string& rankedUserId, RankCallback callback);
    void MPGetFriendsScores(Callback callback);
    /// The callback is never called: watch `gettingCampWarScores`.
    void MPGetCampWarScores(const Callback& callback);

    // Profile. A change waits in its "Temp" field until the server has answered.
    bool MPSetPlayerName(const std::string& name, NameCallback callback);
    void MPUpdateName(NameCallback callback);
    bool MPSetAvatarId(int id, Callback callback);
    void MPUpdateAvatar(Callback callback);
    void MPUpdateUserFBDetails();
    void MPGetDailyRewards(Callback callback);

    /// Call once a frame: submits the score, resends pending profile changes, keeps the date fresh and the session up.
    void MPRunTimedDuties();
    /// Makes pending profile changes wait their full period from now.
    void MPPostponeProfileUpdates();
    /// Whether, as far as the client is concerned, it is time to ask for the player's own rank.
    bool MPIsMeRankDue() const;

    bool MPIsPlayerNameValid() const;
    /// The leaderboard has something to call the player by: a valid name or a social log-in.
    bool MPCanTakePart() const;
    bool MPIsConnected() const;
    bool IsMPAnyProcessInProgress() const;
    bool MPNeedToUpdateDate() const;
    bool IsCampWarScoresValid() const;

    static std::string MPGetGameParam();
    /// The SHA-1 digest of both texts joined, as 40 lower-case hexadecimal digits.
    static std::string HashString(std::string_view first, std::string_view second);

    std::string userId;
    std::string fbUserId;
    std::string fbUserName;
    std::string fbUserNameTemp;
    std::string playerName;
    std::string playerNameTemp;
    int avatarId = 0;
    int avatarIdTemp = kNoAvatar;

    bool newWarSeason = false;   ///< A season ended; whoever shows the result clears it.
    bool restartSession = false; ///< The server's season differs from the kept one.
    int warSeason = kUnknownSeason;
    int warScore = 0;
    int pendingWarScore = 0;        ///< Earned without a session; added when one starts.
    bool warScoreCloudLock = false; ///< The state came from the cloud: no scores are sent this season.
    std::string cookie;             ///< Empty without a session.
    std::string warScoreHash;       ///< `HashString(warScore, cookie)` as it was loaded.
    std::string warSeasonDateTime;  ///< The season's end or, while none runs, the next one's start.
    std::string warSeasonTimeZone;
    /// The place in the season that ended, reported once; it waits, saved, until the deriving class forgets it.
    int lastSeasonPosition = kUnknown;
    int lastSeasonWarScore = 0;
    bool warParticipatedInAtLeastOneSeason = false;
    std::vector<MPUserDetails> warSeasonUsers;
    bool warSeasonScoresAnswered = false; ///< Tells an empty leaderboard from one that never arrived.
    std::int64_t campWarScoreIos = kUnknown;
    std::int64_t campWarScoreAndroid = kUnknown;

    int score = 0;
    int scoreSubmitted = 0;
    bool needToUpdateGame = false;
    bool showUpdateGameWarning = false;

    bool gettingDate = false;
    bool startingSession = false;
    bool submittingScore = false;
    bool gettingFriendsScores = false;
    bool gettingWarSeasonScores = false;
    bool gettingCampWarScores = false;
    bool gettingDailyRewards = false;
    bool gettingWarUserRank = false;
    bool updatingName = false;
    bool updatingAvatar = false;
    bool updatingFBDetails = false;

    double lastDateTime = 0;
    std::string serverDate;
    std::string serverTimeZone;
    double startSessionFailedTime = 0; ///< 0 while no failure is pending.
    double lastSubmitScoreTimestamp = 0;
    double lastUpdateNameTime = 0;
    double lastUpdateAvatarTime = 0;
    double lastUpdateFBDetailsTime = 0;
    double lastGetDailyRewardsTime = 0;
    double lastGetMeRankTimestamp = 0;
    double lastGetMeRankFailedTime = 0;
    int cloudSaveCounter = 0;
    int cloudLoadCounter = 0;

private:
    /// `body` is null when the request failed on the way.
    using ReplyHandler = std::function<void(const std::string* body)>;

    static double Now();
    /// `elsewhere` stands for the stores that have no code of their own.
    static MPPlatform OwnPlatform(MPPlatform elsewhere);
    static bool MPProcessResponse(const HttpResponse& response);
    void Send(const MPRequest& request, ReplyHandler handler);

    MPRequest StartRequest(MPSessionMode mode) const;
    bool ReadStartReply(std::string_view body);
    void ReadSubmitReply(std::string_view body);
    /// What a reply read of a season's result, against the one that was waiting before it.
    void KeepWaitingResult(int waitingPosition, int waitingWarScore);
    void ResetSeason(int season);
    void ReadSeasonItems(std::string_view items, const std::function<void(int season)>& onSeason);
    bool ReadLeaderboard(std::string_view body);
    void MakeOwnRow(MPUserDetails& row) const;
    MPNameResult ReadNameReply(std::string_view body, const std::string& sentName);

    /// Lets a reply that outlives the client see that it has.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace verdantia
