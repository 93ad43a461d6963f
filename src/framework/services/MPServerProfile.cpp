// The commands that change the player's profile, and the daily rewards. A reply settles the value that was sent: one
// chosen since then stays pending.
#include "engine/base/Log.h"
#include "framework/services/FacebookManager.h"
#include "framework/services/MPReply.h"
#include "framework/services/MPRequest.h"
#include "framework/services/MPServer.h"

namespace verdantia {

namespace {

constexpr std::pair<std::string_view, MPNameResult> kNameRefusals[] = {
    {"ERROR_CANT_CHANGE_NAME", MPNameResult::CantChange},
    {"ERROR_NAME_ALREADY_IN_USE", MPNameResult::AlreadyInUse},
    {"ERROR_INVALID_NAME", MPNameResult::Invalid},
    {"ERROR_NAME_EMPTY", MPNameResult::Empty},
};

/// "OK" alone is not enough: it also hides in the likes of "ERROR_BAD_TOKEN".
bool IsAcceptance(std::string_view body, std::string_view word = "OK") {
    return platform::contains(body, word) && !platform::contains(body, "ERROR");
}

MPNameResult NameResultOf(std::string_view body) {
    // "WARNING_SAME_NAME" settles the name just as "OK" does. A body with neither an acceptance
    // nor a listed refusal, such as an empty one, ends as Failed.
    if (IsAcceptance(body) || IsAcceptance(body, "WARNING_SAME_NAME")) return MPNameResult::Accepted;
    for (const auto& [word, result] : kNameRefusals)
        if (platform::contains(body, word)) return result;
    return MPNameResult::Failed;
}

} // namespace

bool MPServer::MPSetPlayerName(const std::string& name, NameCallback callback) {
    // An empty name is let through only with a social log-in, because the player can then still be
    // called by the social name.
    if (name == playerName || (name.empty() && !FacebookManager::Instance().IsLoggedIn())) return false;
    playerNameTemp = name;
    // If an update is in flight, this call is dropped together with its callback. A name that is
    // not empty then waits in playerNameTemp until MPRunTimedDuties sends it.
    MPUpdateName(std::move(callback));
    return true;
}

void MPServer::MPUpdateName(NameCallback callback) {
    if (std::exchange(updatingName, true)) return;
    lastUpdateNameTime = Now();
    // The handler keeps its own copy of the name it sent, as playerNameTemp may hold another one
    // by the time the reply comes.
    Send(MPRequest::ForGame("updatename").Signed("userid", userId).Signed("name", playerNameTemp),
         [this, sent = playerNameTemp, callback = std::move(callback)](const std::string* body) {
             updatingName = false;
             // Without a body nothing was decided, so ReadNameReply is skipped and the name stays
             // pending.
             Report(callback, body ? ReadNameReply(*body, sent) : MPNameResult::Failed);
         });
}

MPNameResult MPServer::ReadNameReply(std::string_view body, const std::string& sentName) {
    const MPNameResult result = NameResultOf(body);
    if (result == MPNameResult::Accepted) playerName = sentName;
    // Failed keeps the pending name for another try, while an acceptance or a definite refusal
    // ends it. If A was sent and B chosen since, accepting A sets playerName to A and leaves B
    // pending.
    if (result == MPNameResult::Failed)
        logLine("Failed to update player name on MP server.");
    else if (playerNameTemp == sentName)
        playerNameTemp.clear();
    MPOnSaveData();
    return result;
}

bool MPServer::MPSetAvatarId(int id, Callback callback) {
    if (id == avatarId) return false;
    avatarIdTemp = id;
    MPUpdateAvatar(std::move(callback));
    return true;
}

void MPServer::MPUpdateAvatar(Callback callback) {
    if (std::exchange(updatingAvatar, true)) return;
    lastUpdateAvatarTime = Now();
    Send(MPRequest::ForGame("updateavatar").Signed("userid", userId).Signed("avatarid", avatarIdTemp),
         [this, sent = avatarIdTemp, callback = std::move(callback)](const std::string* body) {
             updatingAvatar = false;
             // Avatars have no refusal words: whatever is not an acceptance leaves the id pending,
             // to be sent again once more than 120 seconds have passed since this request.
             const bool accepted = body && IsAcceptance(*body);
             if (accepted) {
                 avatarId = sent;
                 if (avatarIdTemp == sent) avatarIdTemp = kNoAvatar;
                 MPOnSaveData();
             } else if (body) {
                 logLine("Failed to update avatar on MP server.");
             }
             Report(callback, accepted);
         });
}

void MPServer::MPUpdateUserFBDetails() {
    if (std::exchange(updatingFBDetails, true)) return;
    lastUpdateFBDetailsTime = Now();
    Send(MPRequest::ForGame("updatefb")
             .Signed("userid", userId)
             .Signed("fbid", fbUserId)
             .Signed("fbname", fbUserNameTemp),
         [this, sentId = fbUserId, sent = fbUserNameTemp](const std::string* body) {
             updatingFBDetails = false;
             // Here and after a refusal fbUserNameTemp stays set, so MPRunTimedDuties sends the
             // details again after its 180 seconds.
             if (!body) return;
             if (!IsAcceptance(*body)) return logLine("Failed to update user facebook details on MP server.");
             // After a log-out the name belongs to nobody.
             if (fbUserId == sentId) {
                 fbUserName = sent;
                 if (fbUserNameTemp == sent) fbUserNameTemp.clear();
             }
             MPOnSaveData();
         });
}

void MPServer::MPGetDailyRewards(Callback callback) {
    if (std::exchange(gettingDailyRewards, true)) return;
    lastGetDailyRewardsTime = Now();
    Send(MPRequest::ForGame("getdailyrewards").Signed("userid", userId),
         [this, callback = std::move(callback)](const std::string* body) {
             gettingDailyRewards = false;
             const bool taken = !IsFailedReply(body);
             // A reply that is empty or holds "ERROR" goes to the failure hook. When no reply
             // came, neither hook runs, nothing is saved and only the callback hears of it.
             if (body) {
                 if (taken)
                     MPOnDailyRewardsProcessData(*body);
                 else
                     MPOnDailyRewardsFailed(*body);
                 MPOnSaveData();
             }
             // Comes last, so the callback runs after the hook has processed the reply and the
             // data was saved.
             Report(callback, taken);
         });
}

} // namespace verdantia
