/*
 * Sends requests to the social network over the bridge and turns the answers into stored details
 * and callback calls. A request stores its callback, raises its fetching flag if it has one, and
 * then calls the bridge; the matching NativeOn method later collects the data, lowers the flag and
 * runs the callback. Details come either as text pulled from the bridge and parsed, or as
 * arguments of the entry point. The lists and flags are public state that callers may read between
 * request and answer.
 */
#include "framework/services/FacebookManager.h"

#include "engine/Engine.h"
#include "framework/services/FacebookEntryPoints.h"
#include "platform/BridgeMethods.h"
#include "platform/FormText.h"
#include "platform/Platform.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace verdantia {

namespace social = platform::social;
using platform::bridge;

namespace {

// Width and height in pixels for callers that pass a size below 1.
constexpr int kUsualPictureSize = 128;

/// How the platform side reports the end of a game request.
constexpr int kRequestFailed = -1;
constexpr int kRequestCancelled = 0;
constexpr int kRequestSent = 1;

/// Empties the callback before it runs, so that one which makes the same request again keeps its new callback.
template <class Function, class... Args>
void CallOnce(Function& stored, const Args&... args) {
    // The local copy also keeps the function alive while it runs, even if it stores a new callback
    // in `stored`. An empty callback is skipped.
    if (const Function callback = std::exchange(stored, nullptr)) callback(args...);
}

} // namespace

// The entry points must be defined before the first request, or its answer would have nowhere to
// arrive.
FacebookManager::FacebookManager() {
    PublishFacebookEntryPoints(bridge());
}

void FacebookManager::Init() {
    bridge().call(social::kInit);
}

bool FacebookManager::IsLoggedIn() const {
    return bridge().call(social::kIsLoggedIn);
}

// The callback is stored before the bridge call, so an answer given during that call still finds
// it. `friendsAccess` is passed along and has to be set before logging in to have an effect here.
void FacebookManager::LogIn(Callback callback) {
    logInCallback = std::move(callback);
    bridge().call(social::kLogIn, friendsAccess);
}

void FacebookManager::NativeOnLogin(bool success) {
    CallOnce(logInCallback, success);
}

// Does not wait for an answer: the callback runs before this returns, after the player's data is
// gone. Resetting `me` also makes the next FetchMeDetails ask the platform again instead of
// answering from the old player.
void FacebookManager::LogOut(const std::function<void()>& callback) {
    bridge().call(social::kLogOut);
    me.reset();
    friends.clear();
    fetchedScores.clear();
    if (callback) callback();
}

std::string FacebookManager::GetMeUserId() const {
    return SafeSocialId(bridge().call(social::kGetMeUserId));
}

// Details already held are reported at once, so the callback may run before this returns; no
// request is made and the flag stays down.
void FacebookManager::FetchMeDetails(Callback callback) {
    if (me) return CallOnce(callback, true);
    isFetchingMe = true;
    fetchMeDetailsCallback = std::move(callback);
    bridge().call(social::kFetchMeDetails, "id,first_name,last_name,name,gender");
}

void FacebookManager::NativeOnFetchMeDetails(bool success) {
    const std::string details = success ? bridge().call(social::kGetMeDetails) : std::string();
    // Empty text leaves `me` as it was, and the callback then gets true only if `me` was already
    // filled.
    if (!details.empty()) {
        me = FacebookUserDetails::Parse(details);
        // The request does not ask for the installed field, which Parse would leave false; the
        // player is running the game, so it is set by hand.
        me->installed = true;
    }
    // Lowered before the callback, so that code run from it sees the fetch as finished.
    isFetchingMe = false;
    CallOnce(fetchMeDetailsCallback, success && me.has_value());
}

void FacebookManager::FetchFriendsDetails(Callback callback) {
    // Without friends access no request goes out, the old list stays and the callback is not
    // called.
    if (!friendsAccess) return;
    friends.clear();
    fetchFriendsDetailsCallback = std::move(callback);
    isFetchingFriends = true;
    bridge().call(social::kFetchFriendsDetails, "id,first_name,last_name,name,gender,installed");
}

void FacebookManager::NativeOnFetchFriendsDetails(bool success) {
    // A failed fetch counts as zero friends, which skips the loop and leaves the list as
    // FetchFriendsDetails emptied it. Otherwise the friends are pulled one by one by index, and
    // those with empty details are left out, so positions in `friends` may differ from the
    // platform's.
    const int count = success ? bridge().call(social::kGetFetchedFriendsCount) : 0;
    for (int index = 0; index < count; ++index) {
        const std::string details = bridge().call(social::kGetFetchedFriendDetails, index);
        if (!details.empty()) friends.push_back(FacebookUserDetails::Parse(details));
    }
    isFetchingFriends = false;
    CallOnce(fetchFriendsDetailsCallback, success);
}

// `{2}` is used twice, so the picture asked for is square: id 42 and size 50 give
// "42/picture?width=50&height=50" after the base address, and size 0 gives 128 for both. An id
// that SafeSocialId rejects becomes empty, so it cannot change the rest of the address.
std::string FacebookManager::GetPictureURL(Text userId, int size) {
    return fmt::format("{0}{1}/picture?width={2}&height={2}", platform::Platform::get().settings.graphBaseUrl,
                       SafeSocialId(userId), size >= 1 ? size : kUsualPictureSize);
}

std::string FacebookManager::GetMePictureURL(int size) const {
    return GetPictureURL(GetMeUserId(), size);
}

void FacebookManager::OnAppEvent(Text name) {
    bridge().call(social::kAppEvent, name);
}

void FacebookManager::GameRequest(Text title, Text message, Text data, bool playersOnly, GameRequestCallback callback) {
    gameRequestCallback = std::move(callback);
    gameRequestToCallback = nullptr;
    bridge().call(social::kGameRequest, title, message, data, playersOnly);
}

void FacebookManager::GameRequestActionSend(Text title, Text message, Text objectId, bool playersOnly,
                                            GameRequestCallback callback) {
    gameRequestCallback = std::move(callback);
    bridge().call(social::kGameRequestActionSend, title, message, objectId, playersOnly);
}

void FacebookManager::GameRequestActionSend(Text title, Text message, Text objectId, Text recipient,
                                            GameRequestCallback callback) {
    gameRequestCallback = std::move(callback);
    bridge().call(social::kGameRequestActionSendTo, title, message, objectId, recipient);
}

void FacebookManager::GameRequestActionAskFor(Text title, Text message, Text objectId, bool playersOnly,
                                              GameRequestCallback callback) {
    gameRequestCallback = std::move(callback);
    bridge().call(social::kGameRequestActionAskFor, title, message, objectId, playersOnly);
}

// The platform's codes and the enum's values differ: 1 from the platform means sent, but 1 in
// GameRequestResult is Failed. They must therefore be mapped, not cast. Any other code calls
// nothing.
void FacebookManager::NativeOnGameRequestResult(int result, Text recipients) {
    std::vector<std::string>& users = gameRequestResultUsersList;
    // Cleared first, so that a failed or cancelled request reports no recipients left from an
    // earlier one. A sent one with "12,34" reports the two entries 12 and 34.
    users.clear();
    if (result == kRequestFailed) OnGameRequestCompletionResult(GameRequestResult::Failed, users);
    if (result == kRequestCancelled) OnGameRequestCompletionResult(GameRequestResult::Cancelled, users);
    if (result == kRequestSent) {
        for (std::string_view recipient : platform::split(recipients, ',')) users.emplace_back(recipient);
        OnGameRequestCompletionResult(GameRequestResult::Sent, users);
    }
}

void FacebookManager::OnGameRequestCompletionResult(GameRequestResult code,
                                                    const std::vector<std::string>& recipients) {
    // A copy runs: the callback may send the next request and so replace itself.
    if (const GameRequestCallback callback = gameRequestCallback) callback(code, recipients);
    if (gameRequestToCallback) gameRequestToCallback(code);
}

void FacebookManager::OnInviteFriendsCompletionResult(int code) {
    if (inviteFriendsCallback) inviteFriendsCallback(code);
}

// The list is emptied here, filled by one NativeOnFetchPendingGameRequest per request, and
// complete once NativeOnFetchPendingGameRequests lowers the flag. Pointers from
// GetPendingGameRequest end with the clearing.
void FacebookManager::FetchPendingGameRequests(Callback callback) {
    pendingGameRequests.clear();
    fetchPendingGameRequestsCallback = std::move(callback);
    isFetchingGameRequests = true;
    bridge().call(social::kFetchPendingGameRequests);
}

void FacebookManager::NativeOnFetchPendingGameRequest(Text id, Text data, Text senderId, Text senderName) {
    // The struct's field order is id, sender id, sender name, data, unlike the parameter order.
    pendingGameRequests.push_back({id, senderId, senderName, data});
}

void FacebookManager::NativeOnFetchPendingGameRequests(bool success) {
    isFetchingGameRequests = false;
    CallOnce(fetchPendingGameRequestsCallback, success);
}

const FacebookGameRequestDetails* FacebookManager::GetPendingGameRequest(int index) const {
    return index >= 0 && index < GetPendingGameRequestsCount() ? &pendingGameRequests[index] : nullptr;
}

void FacebookManager::GameRequestDeletePending(Text requestId, DeleteCallback callback) {
    deletePendingGameRequestCallback = std::move(callback);
    bridge().call(social::kDeletePendingGameRequest, requestId);
}

void FacebookManager::GameRequestDeletePending(const FacebookGameRequestDetails& request, DeleteCallback callback) {
    // `request` may be an element of the list, and erasing it would leave the reference pointing
    // at another record or past the end. The id is therefore copied first.
    const std::string id = request.id;
    // Compares addresses, not ids: a caller's own copy of a record matches nothing and leaves the
    // list alone, but the deletion is still sent.
    const auto found = std::find_if(pendingGameRequests.begin(), pendingGameRequests.end(),
                                    [&request](const FacebookGameRequestDetails& other) { return &other == &request; });
    if (found != pendingGameRequests.end()) pendingGameRequests.erase(found);
    GameRequestDeletePending(id, std::move(callback));
}

void FacebookManager::NativeOnDeletePendingGameRequest(bool success, Text requestId) {
    CallOnce(deletePendingGameRequestCallback, success, requestId);
}

// Keeps the scores while a fetch is marked as running.
void FacebookManager::ClearFetchedScores() {
    if (!isFetchingScores) fetchedScores.clear();
}

int FacebookManager::GetMePositionOnLeaderboard() const {
    if (isFetchingScores) return -1;
    const std::string id = GetMeUserId();
    const auto found = std::find_if(fetchedScores.begin(), fetchedScores.end(),
                                    [&id](const FacebookUserDetails& user) { return user.id == id; });
    // The position follows the order of fetchedScores, counted from 1: a player found at index 2
    // is third.
    return found == fetchedScores.end() ? -1 : static_cast<int>(found - fetchedScores.begin()) + 1;
}

int FacebookManager::GetMeScore() const {
    const int position = GetMePositionOnLeaderboard();
    // Turns the position back into an index, so third place reads fetchedScores[2]. The check for
    // -1 keeps the index inside the list.
    return position < 0 ? -1 : fetchedScores[position - 1].score;
}

} // namespace verdantia
