/*
 * Keeps the player's Facebook identity in MainLayer and passes logins and logouts on to the
 * multiplayer screen. FBFetchMeDetails starts a request, and its answer sets the id, picks the
 * name to send and triggers the update to the server.
 */
#include "framework/app/Analytics.h"
#include "framework/app/Dates.h"
#include "framework/services/FacebookManager.h"
#include "game/multiplayer/MultiplayerLayer.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

void MainLayer::FBUserLogIn(const std::string& socialId) {
    // The list belongs to one account, so it is dropped only when a different id replaces a known
    // one; logging in again with the same id keeps it.
    if (!fbUserId.empty() && socialId != fbUserId) FBAddedFriendsIds.clear();
    fbUserId = socialId;
}

void MainLayer::FBUserLogIn() {
    GetMultiplayerLayer().FBUserLogIn();
}

void MainLayer::FBUserLogOut() {
    fbUserId.clear();
    fbUserName.clear();
    fbUserNameTemp.clear();
    FBAddedFriendsIds.clear();
    GetMultiplayerLayer().FBUserLogOut();
}

void MainLayer::FBFetchMeDetails(bool sendAnyway) {
    // Kept in a member because the answer arrives later, in FBOnFetchMeDetails.
    sendSocialDetailsAnyway = sendAnyway;
    FacebookManager::Instance().FetchMeDetails([this](bool ok) { FBOnFetchMeDetails(ok); });
}

void MainLayer::FBOnFetchMeDetails(bool ok) {
    const FacebookManager& facebook = FacebookManager::Instance();
    // A failed request leaves the stored id and names untouched.
    if (!ok || !facebook.me) return;
    FBUserLogIn(facebook.GetMeUserId());
    // The update sends, and then keeps, the waiting name, so an unchanged one must wait there too.
    if (sendSocialDetailsAnyway || facebook.me->firstName != fbUserName) fbUserNameTemp = facebook.me->firstName;
    if (sendSocialDetailsAnyway || !fbUserNameTemp.empty()) MPUpdateUserFBDetails();
}

void MainLayer::SetFacebookConnectRewardDone() {
    FacebookConnectRewardDone = true;
    LogEvent("facebook_connect");
}

void MainLayer::ClearUpdateFBFriendsProfilePicturesCache() {
    UpdateFBFriendsProfilePicturesCache = false;
    // Lowering the flag also notes the time, so the age of the pictures can be measured from here.
    UpdateFBFriendsProfilePicturesCacheTimestamp = Dates::GetTimeIntervalSinceOSRefDate();
}

void MainLayer::ClearUpdateFBWarProfilePicturesCache() {
    UpdateFBWarProfilePicturesCache = false;
    UpdateFBWarProfilePicturesCacheTimestamp = Dates::GetTimeIntervalSinceOSRefDate();
}

} // namespace verdantia
