/// The bridge to the social network: log-in, the player's and the friends' details, game requests and app events.
#pragma once

#include "framework/app/EngineSingleton.h"
#include "framework/services/FacebookUserDetails.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace verdantia {

struct FacebookGameRequestDetails {
    std::string id;
    std::string senderId;
    std::string senderName;
    std::string data;
};

enum class GameRequestResult { Sent = 0, Failed = 1, Cancelled = 2 };

/// One callback is kept for each kind of request: a second request drops the first one's uncalled. The operations with
/// empty bodies are those that the platform side's client does not offer; their callbacks are never called.
class FacebookManager : public EngineSingleton<FacebookManager> {
public:
    using Text = const std::string&;
    using Callback = std::function<void(bool success)>;
    using CodeCallback = std::function<void(GameRequestResult code)>;
    using GameRequestCallback = std::function<void(GameRequestResult code, const std::vector<std::string>& recipients)>;
    using DeleteCallback = std::function<void(bool success, Text requestId)>;

    static constexpr const char* PERM_READ_PUBLIC_PROFILE = "public_profile";
    static constexpr const char* PERM_READ_EMAIL = "email";
    static constexpr const char* PERM_READ_USER_FRIENDS = "user_friends";
    static constexpr const char* PERM_PUBLISH_POST = "publish_actions";
    static constexpr const char* API_ME_FRIENDS_TAG = "__fb_me_friends__";
    static constexpr const char* API_ME_FRIENDS_PATH = "me/friends";

    FacebookManager();

    bool IsAvailable() const { return true; }
    void Init();
    bool IsLoggedIn() const;
    void LogIn(Callback callback);
    void LogOut(const std::function<void()>& callback);
    void RenewSystemCredentials(const Callback&) {}
    /// Empty when there is none.
    std::string GetMeUserId() const;

    bool HasPermission(Text /*name*/) const { return false; }
    void RequestReadPermission(Text /*name*/, const Callback&) {}
    void RequestPostPermission(Text /*name*/, const Callback&) {}

    /// When the callback gets true, `me` is there.
    void FetchMeDetails(Callback callback);
    void FetchFriendsDetails(Callback callback);
    /// A size below 1 asks for the usual one.
    static std::string GetPictureURL(Text userId, int size);
    std::string GetMePictureURL(int size) const;

    void OnAppEventActivateApp() {}
    void OnAppEvent(Text name);
    void OnAppEvent(Text /*name*/, Text /*parameter*/, Text /*value*/) {}
    void OnAppEvent(Text /*name*/, Text /*parameter*/, int /*value*/) {}
    void OnAppEvent(Text /*name*/, Text /*parameter*/, float /*value*/) {}
    void OnAppEvent(Text /*name*/, Text /*parameter*/, double /*value*/) {}

    void InviteFriends(Text /*title*/, Text /*message*/, const std::function<void(int)>&) {}
    void GameRequest(Text title, Text message, Text data, bool playersOnly, GameRequestCallback callback);
    void GameRequestTo(Text /*title*/, Text /*message*/, Text /*data*/, Text /*recipient*/, const CodeCallback&) {}
    void GameRequestActionSend(Text title, Text message, Text objectId, bool playersOnly, GameRequestCallback callback);
    void GameRequestActionSend(Text title, Text message, Text objectId, Text recipient, GameRequestCallback callback);
    /// A literal recipient would otherwise convert to the flag of the first form.
    void GameRequestActionSend(Text, Text, Text, const char*, GameRequestCallback) = delete;
    void GameRequestActionAskFor(Text title, Text message, Text objectId, bool playersOnly,
                                 GameRequestCallback callback);
    void OnGameRequestCompletionResult(GameRequestResult code, const std::vector<std::string>& recipients);
    void OnInviteFriendsCompletionResult(int code);

    void FetchPendingGameRequests(Callback callback);
    int GetPendingGameRequestsCount() const { return static_cast<int>(pendingGameRequests.size()); }
    /// Null outside the list; valid until the list changes.
    const FacebookGameRequestDetails* GetPendingGameRequest(int index) const;
    void GameRequestDeletePending(Text requestId, DeleteCallback callback);
    /// Also takes that very record out of the list.
    void GameRequestDeletePending(const FacebookGameRequestDetails& request, DeleteCallback callback);

    void SubmitScore(int /*score*/, const Callback&) {}
    void FetchScores(const std::function<void(const std::vector<FacebookUserDetails>&)>&) {}
    void ClearFetchedScores();
    /// From 1; -1 when not known.
    int GetMePositionOnLeaderboard() const;
    /// -1 when not known.
    int GetMeScore() const;

    // Results from the platform side.
    void NativeOnLogin(bool success);
    void NativeOnFetchMeDetails(bool success);
    void NativeOnFetchFriendsDetails(bool success);
    void NativeOnGameRequestResult(int result, Text recipients);
    void NativeOnFetchPendingGameRequests(bool success);
    void NativeOnFetchPendingGameRequest(Text id, Text data, Text senderId, Text senderName);
    void NativeOnDeletePendingGameRequest(bool success, Text requestId);

    std::optional<FacebookUserDetails> me;
    std::vector<FacebookUserDetails> friends;
    std::vector<FacebookGameRequestDetails> pendingGameRequests;
    std::vector<FacebookUserDetails> fetchedScores;
    bool friendsAccess = false;
    bool isFetchingMe = false;
    bool isFetchingScores = false;
    bool isFetchingFriends = false;
    bool isFetchingGameRequests = false;

private:
    std::function<void(int)> inviteFriendsCallback;
    GameRequestCallback gameRequestCallback;
    CodeCallback gameRequestToCallback;
    Callback logInCallback;
    Callback fetchMeDetailsCallback;
    Callback fetchFriendsDetailsCallback;
    Callback fetchPendingGameRequestsCallback;
    DeleteCallback deletePendingGameRequestCallback;
    std::vector<std::string> gameRequestResultUsersList;
};

} // namespace verdantia
