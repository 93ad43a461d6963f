/*
 * Receives the social network's results from the platform side and hands them to the game's
 * singletons. PublishFacebookEntryPoints ties each function to its bridge method, and
 * FacebookManager's constructor calls it, so the functions are in place before that object sends a
 * request. The functions keep no state and decide nothing; nearly all forward to FacebookManager,
 * which matches a result to its stored callback.
 */
#include "framework/services/FacebookEntryPoints.h"

#include "framework/app/GameManagerBase.h"
#include "framework/services/FacebookManager.h"
#include "platform/BridgeMethods.h"

namespace verdantia {

using platform::Text;

namespace {

void Java_com_quillmoor_android_FacebookManager_nativeOnLogin(bool success) {
    FacebookManager::Instance().NativeOnLogin(success);
}

void Java_com_quillmoor_android_FacebookManager_nativeOnFetchMeDetails(bool success) {
    FacebookManager::Instance().NativeOnFetchMeDetails(success);
}

void Java_com_quillmoor_android_FacebookManager_nativeOnFetchFriendsDetails(bool success) {
    FacebookManager::Instance().NativeOnFetchFriendsDetails(success);
}

// `result` is the platform side's own code, not a GameRequestResult, and `recipients` is a
// comma-separated list; NativeOnGameRequestResult translates both.
void Java_com_quillmoor_android_FacebookManager_nativeOnGameRequestResult(int result, Text recipients) {
    FacebookManager::Instance().NativeOnGameRequestResult(result, recipients);
}

// The one result that goes to the game manager, as FacebookManager keeps no callback for shares.
void Java_com_quillmoor_android_FacebookManager_nativeOnShareResult(bool success, Text error) {
    GameManagerBase::Instance().OnNativeFacebookShareResult(success, error);
}

void Java_com_quillmoor_android_FacebookManager_nativeOnFetchPendingGameRequests(bool success) {
    FacebookManager::Instance().NativeOnFetchPendingGameRequests(success);
}

// Delivers one pending request and appends it to the manager's list; the plural entry point above
// reports the end of the whole fetch. All four parameters are strings, so the compiler would not
// notice two of them swapped.
void Java_com_quillmoor_android_FacebookManager_nativeOnFetchPendingGameRequest(Text id, Text data, Text senderId,
                                                                                Text senderName) {
    FacebookManager::Instance().NativeOnFetchPendingGameRequest(id, data, senderId, senderName);
}

void Java_com_quillmoor_android_FacebookManager_nativeOnDeletePendingGameRequest(bool success, Text requestId) {
    FacebookManager::Instance().NativeOnDeletePendingGameRequest(success, requestId);
}

} // namespace

void PublishFacebookEntryPoints(platform::Bridge& bridge) {
    using namespace platform::social;
    bridge.define(kNativeOnLogin, Java_com_quillmoor_android_FacebookManager_nativeOnLogin);
    bridge.define(kNativeOnFetchMeDetails, Java_com_quillmoor_android_FacebookManager_nativeOnFetchMeDetails);
    bridge.define(kNativeOnFetchFriendsDetails, Java_com_quillmoor_android_FacebookManager_nativeOnFetchFriendsDetails);
    bridge.define(kNativeOnGameRequestResult, Java_com_quillmoor_android_FacebookManager_nativeOnGameRequestResult);
    bridge.define(kNativeOnShareResult, Java_com_quillmoor_android_FacebookManager_nativeOnShareResult);
    bridge.define(kNativeOnFetchPendingGameRequests,
                  Java_com_quillmoor_android_FacebookManager_nativeOnFetchPendingGameRequests);
    bridge.define(kNativeOnFetchPendingGameRequest,
                  Java_com_quillmoor_android_FacebookManager_nativeOnFetchPendingGameRequest);
    bridge.define(kNativeOnDeletePendingGameRequest,
                  Java_com_quillmoor_android_FacebookManager_nativeOnDeletePendingGameRequest);
}

} // namespace verdantia
