/*
 * Answers the social network's bridge calls from one local profile, whose only state is a
 * logged-in flag in `accounts`. Queries return at once, while log-in, fetches and requests post a
 * task that calls back into the game through a kNativeOn entry point. The caller therefore gets
 * its return before its answer.
 */
#include "platform/standins/LocalSocialNetwork.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/io/SavedValues.h"
#include "platform/BridgeMethods.h"
#include "platform/Platform.h"

namespace verdantia::platform {

namespace {

using namespace social;

constexpr std::string_view kLoggedInKey = "SocialLoggedIn";
constexpr std::string_view kProfileId = "local-player";
constexpr int kRequestCancelled = 0;

// Calls a native entry point from a posted task. The arguments are captured by copy, because the
// caller's frame is gone when the task runs.
template <class Signature, class... Args>
void answerLater(StaticMethod<Signature> entryPoint, Args... args) {
    Engine::get().post([=] { bridge().call(entryPoint, args...); });
}

void defineProfile(Bridge& bridge, SavedValues& accounts) {
    // Both lambdas hold only a reference to `accounts`, so the handlers below can copy them
    // freely.
    const auto loggedIn = [&accounts] { return accounts.getBool(kLoggedInKey); };
    const auto setLoggedIn = [&accounts](bool value) {
        accounts.setBool(kLoggedInKey, value);
        accounts.flush();
    };

    bridge.define(kInit, [] { logLine("social network: a local profile stands in"); });
    bridge.define(kIsLoggedIn, loggedIn);
    bridge.define(kLogIn, [=, &bridge](bool) {
        Engine::get().post([=, &bridge] {
            // The flag is saved before the game hears of the log-in, so a callback that asks
            // kIsLoggedIn or kGetMeDetails already sees the profile.
            setLoggedIn(true);
            bridge.call(kNativeOnLogin, true);
        });
    });
    bridge.define(kLogOut, [=] { setLoggedIn(false); });
    bridge.define(kGetMeUserId, [=] { return std::string(loggedIn() ? kProfileId : ""); });
    // loggedIn() is read when the request is made, not when the answer is delivered; a log-out in
    // between does not change the answer.
    bridge.define(kFetchMeDetails, [=](Text) { answerLater(kNativeOnFetchMeDetails, loggedIn()); });
    bridge.define(kGetMeDetails, [=] {
        return loggedIn() ? fmt::format("id={},first_name=Zookeeper,last_name=,name=Zookeeper", kProfileId) : "";
    });
    bridge.define(kFetchFriendsDetails, [=](Text) { answerLater(kNativeOnFetchFriendsDetails, loggedIn()); });
    bridge.define(kGetFetchedFriendsCount, [] { return 0; });
    bridge.define(kGetFetchedFriendDetails, [](int) { return std::string(); });
    bridge.define(kFetchPendingGameRequests, [=] { answerLater(kNativeOnFetchPendingGameRequests, loggedIn()); });
    bridge.define(kAppEvent, [](Text name) { logLine("social network: event {}", name); });
}

/// With nobody to send a request to, each ends as if the player had closed its dialog.
void defineGameRequests(Bridge& bridge) {
    // The generic parameter pack takes whatever arguments an entry point passes and ignores them,
    // so one lambda serves all four dialogs.
    const auto cancel = [](const auto&...) {
        answerLater(kNativeOnGameRequestResult, kRequestCancelled, std::string());
    };
    bridge.define(kGameRequest, cancel);
    bridge.define(kGameRequestActionSend, cancel);
    bridge.define(kGameRequestActionSendTo, cancel);
    bridge.define(kGameRequestActionAskFor, cancel);
    // The id goes back with the refusal, so the receiver can tell which request it concerns.
    bridge.define(kDeletePendingGameRequest,
                  [](Text id) { answerLater(kNativeOnDeletePendingGameRequest, false, id); });
}

} // namespace

void defineLocalSocialNetwork(Bridge& bridge, SavedValues& accounts) {
    defineProfile(bridge, accounts);
    defineGameRequests(bridge);
}

} // namespace verdantia::platform
