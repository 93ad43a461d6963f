// The commands that read standings: the war leaderboard, a rank, the friends' scores and the camps' scores.
#include "framework/services/FacebookManager.h"
#include "framework/services/MPReply.h"
#include "framework/services/MPRequest.h"
#include "framework/services/MPServer.h"

#include <algorithm>

namespace verdantia {

namespace {

struct LeaderboardRecord {
    MPUserDetails row;
    // Set by a "mep" item that holds a number; its presence is what marks the record as the
    // player's own for ReadLeaderboard.
    std::optional<int> ownPosition;
};

LeaderboardRecord ParseRecord(std::string_view text) {
    LeaderboardRecord record;
    MPUserDetails& row = record.row;
    // ReadNumber needs an integer to write to, so the code is read into an int and cast back after
    // the loop. Without an "os" item the row keeps its default platform.
    int platformCode = static_cast<int>(row.platform);
    for (const auto& [key, value] : platform::parseItems(text, '&')) {
        if (key == "mes" || key == "s") ReadNumber(value, row.score);
        if (key == "mep") record.ownPosition = platform::parseLeadingNumber<int>(value);
        if (key == "fb") row.fbUserId = SafeSocialId(value);
        if (key == "os") ReadNumber(value, platformCode);
        if (key == "a") ReadNumber(value, row.avatarId);
        if (key == "n") row.name = value;
        if (key == "me") row.isMe = true;
    }
    row.platform = static_cast<MPPlatform>(platformCode);
    return record;
}

/// Players choose their names, so "ERROR" in one must not take the leaderboard away from everybody.
bool HasErrorOutsideNames(std::string_view body) {
    // "n=ERROR1&s=5" passes, because the word is in a field that starts with "n=", while
    // "ERROR_X,n=Fox" is refused.
    for (std::string_view record : platform::split(body, ','))
        for (std::string_view field : platform::split(record, '&'))
            if (!field.starts_with("n=") && platform::contains(field, "ERROR")) return true;
    return false;
}

void UpdateOwnSocialScore(int score) {
    if (std::optional<FacebookUserDetails>& me = FacebookManager::Instance().me) me->score = score;
}

void ReadFriendsScores(std::string_view body) {
    // The live list: the player may have logged out since the request was sent.
    std::vector<FacebookUserDetails>& friends = FacebookManager::Instance().friends;
    for (const platform::Item& item : platform::parseItems(body, ',')) {
        // An item has a friend's id as its key and the score as its value; ids that are not in the
        // list now are passed over.
        const auto found = std::find_if(friends.begin(), friends.end(),
                                        [&item](const FacebookUserDetails& user) { return user.id == item.key; });
        if (found != friends.end()) ReadNumber(item.value, found->score);
    }
}

} // namespace

void MPServer::MPGetWarSeasonScores(Callback callback, int top) {
    if (std::exchange(gettingWarSeasonScores, true)) return;
    // Emptied before the request goes out, because ReadLeaderboard appends to the list and derives
    // positions from its size.
    warSeasonUsers.clear();
    UpdateOwnSocialScore(score);

    Send(MPRequest::ForGame("getwarseasonscores").Signed("userid", userId).Signed("top", top),
         [this, callback = std::move(callback)](const std::string* body) {
             // Records only that a reply arrived: an empty or refused one sets it too, although
             // the callback then gets false.
             warSeasonScoresAnswered = body != nullptr;
             Report(callback, body && ReadLeaderboard(*body));
             // Cleared after the callback, unlike the other flags here. A callback that asks for
             // the leaderboard again is dropped, so the list it may be reading is not emptied
             // under it.
             gettingWarSeasonScores = false;
         });
}

bool MPServer::ReadLeaderboard(std::string_view body) {
    if (body.empty() || HasErrorOutsideNames(body)) return false;
    for (std::string_view text : platform::split(body, ',')) {
        if (text.empty()) continue;
        LeaderboardRecord record = ParseRecord(text);
        // Rows without a place of their own are numbered by their order: after two rows the next
        // one gets 3. If that third row carries "mep=57", it gets 57 instead, and the row after it
        // gets 4.
        record.row.position = record.ownPosition.value_or(static_cast<int>(warSeasonUsers.size()) + 1);
        if (record.ownPosition) MakeOwnRow(record.row);
        warSeasonUsers.push_back(std::move(record.row));
    }
    return true;
}

// Fills the row from what the client holds, so the player sees the local name and avatar rather
// than those in the reply. The social name stands in for an empty player name, and the platform is
// replaced only if the reply left it unknown.
void MPServer::MakeOwnRow(MPUserDetails& row) const {
    row.isMe = true;
    row.avatarId = avatarId;
    row.name = playerName.empty() ? fbUserName : playerName;
    if (const FacebookManager& social = FacebookManager::Instance(); social.IsLoggedIn())
        row.fbUserId = social.GetMeUserId();
    if (row.platform == MPPlatform::Unknown) row.platform = OwnPlatform(MPPlatform::Unknown);
}

void MPServer::MPGetWarUserRank(const std::string& rankedUserId, RankCallback callback) {
    if (std::exchange(gettingWarUserRank, true)) return;
    // The id is copied into the handler, since the caller's string may be gone when the reply
    // comes.
    Send(MPRequest::ForGame("getwaruserrank").Signed("userid", rankedUserId),
         [this, rankedUserId, callback = std::move(callback)](const std::string* body) {
             gettingWarUserRank = false;
             const std::optional<int> rank =
                 IsFailedReply(body) ? std::nullopt : platform::parseLeadingNumber<int>(*body);
             // Success and failure have separate stamps because MPIsMeRankDue waits 180 seconds
             // after one and 60 after the other. The rank of another user touches neither.
             if (rankedUserId == userId) (rank ? lastGetMeRankTimestamp : lastGetMeRankFailedTime) = Now();
             Report(callback, rank.value_or(kUnknown));
         });
}

void MPServer::MPGetFriendsScores(Callback callback) {
    if (gettingFriendsScores) return;
    UpdateOwnSocialScore(score);
    const std::vector<FacebookUserDetails>& friends = FacebookManager::Instance().friends;
    if (friends.empty()) return;

    std::string ids;
    for (const FacebookUserDetails& user : friends) ids += user.id + ',';
    // Removes the last comma, so ids 11 and 12 become "11,12". The string cannot be empty here, as
    // an empty friends list has already returned.
    ids.pop_back();

    // Set only now that a request is certain. Had it been set before the return for an empty
    // friends list, no reply would ever clear it.
    gettingFriendsScores = true;
    Send(MPRequest::ForGame("getfriendsscore").Signed("fbids", ids),
         [this, callback = std::move(callback)](const std::string* body) {
             gettingFriendsScores = false;
             // An empty reply is a good one here: none of the friends has a score.
             const bool taken = body && !platform::contains(*body, "ERROR");
             if (taken) ReadFriendsScores(*body);
             Report(callback, taken);
         });
}

void MPServer::MPGetCampWarScores(const Callback&) {
    if (std::exchange(gettingCampWarScores, true)) return;
    Send(MPRequest::ForGame("getcampwarscores"), [this](const std::string* body) {
        gettingCampWarScores = false;
        // Both are reset first, so after a failed reply, or one that names a single camp,
        // IsCampWarScoresValid is false instead of mixing old and new scores.
        campWarScoreIos = campWarScoreAndroid = kUnknown;
        if (IsFailedReply(body)) return;
        for (const auto& [key, value] : platform::parseItems(*body, '&')) {
            if (key == "ios") ReadNumber(value, campWarScoreIos);
            if (key == "android") ReadNumber(value, campWarScoreAndroid);
        }
    });
}

} // namespace verdantia
