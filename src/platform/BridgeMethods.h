/// Every method that crosses the bridge. Those named "native..." are the game's entry points, which the platform side
/// calls.
#pragma once

#include "platform/Bridge.h"

namespace verdantia::platform {

/// The device, the app and dates.
namespace utilities {

// The class path is part of the key under which the bridge files a method, along with name and
// descriptor. Both sides must use exactly the same text.
inline constexpr std::string_view kClass = "com/quillmoor/android/Utilities";

// When the platform side lacks this method, the answer is false and the device counts as no
// tablet.
inline constexpr StaticMethod<bool()> kIsTablet{kClass, "isTablet"};
inline constexpr StaticMethod<std::string()> kGetAppVersionString{kClass, "getAppVersionString"};
inline constexpr StaticMethod<std::string()> kGetAppBuildString{kClass, "getAppBuildString"};
inline constexpr StaticMethod<std::string()> kGetAppPackageName{kClass, "getAppPackageName"};
// A missing method yields the empty text, so an empty result is no usable identifier.
inline constexpr StaticMethod<std::string()> kGenerateUUID{kClass, "generateUUID"};
inline constexpr StaticMethod<void()> kQuitApp{kClass, "quitApp"};
// The signature gives the descriptor: three texts and no result become
// "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V". Swapping two of the texts still
// compiles, so mind their order.
inline constexpr StaticMethod<void(Text subject, Text body, Text address)> kSendEmail{kClass, "sendEmail"};
// Answers 0 when the method is missing, which looks the same as an interval of zero.
inline constexpr StaticMethod<double(Text date, Text timeZone)> kGetTimeIntervalFromDateInLocalTime{
    kClass, "getTimeIntervalFromDateInLocalTime"};
// The lookup goes by the quoted name and not by the constant's, so that text has to match the
// published one letter by letter.
inline constexpr StaticMethod<double(Text from, Text to)> kGetTimeIntervalBetweenDates{
    kClass, "getGetTimeIntervalBetweenDates"};
inline constexpr StaticMethod<std::string(double seconds)> kTimeToDate{kClass, "timeToDate"};

} // namespace utilities

/// The ad networks that have no plug-in module.
namespace ads {

// Serves both directions: the game's calls to the networks and the "native..." reports that come
// back.
inline constexpr std::string_view kClass = "com/quillmoor/android/AdManager";

inline constexpr StaticMethod<void(Text appId)> kInitTappx{kClass, "initTappx"};
inline constexpr StaticMethod<void()> kCacheTappxAd{kClass, "cacheTappxAd"};
// A missing method answers false, so the network is then simply not offered.
inline constexpr StaticMethod<bool()> kCanShowTappxAd{kClass, "canShowTappxAd"};
inline constexpr StaticMethod<void()> kShowTappxAd{kClass, "showTappxAd"};
// Three flags of one type, with the descriptor "(ZZZ)V". The compiler cannot notice a swapped
// pair.
inline constexpr StaticMethod<void(bool banners, bool interstitials, bool videos)> kInitAppLovin{kClass,
                                                                                                 "initAppLovin"};
inline constexpr StaticMethod<void(Text appId, Text placement, Text interstitialPlacement)> kInitVungle{kClass,
                                                                                                        "initVungle"};
// Vungle's ads are picked by placement, whereas the Amazon calls below take a kind of ad.
inline constexpr StaticMethod<void(Text placement)> kCacheVungleAd{kClass, "cacheVungleAd"};
inline constexpr StaticMethod<bool(Text placement)> kCanShowVungleAd{kClass, "canShowVungleAd"};
inline constexpr StaticMethod<void(Text placement)> kShowVungleAd{kClass, "showVungleAd"};
inline constexpr StaticMethod<void(Text appId, bool banners, bool interstitials)> kInitAmazon{kClass, "initAmazon"};
inline constexpr StaticMethod<void(Text kind)> kCacheAmazonAd{kClass, "cacheAmazonAd"};
inline constexpr StaticMethod<bool(Text kind)> kCanShowAmazonAd{kClass, "canShowAmazonAd"};
inline constexpr StaticMethod<void(Text kind)> kShowAmazonAd{kClass, "showAmazonAd"};

// The providers share these reports, and the first argument tells which one is speaking.
inline constexpr StaticMethod<void(Text provider, Text kind)> kNativeOnAdLoaded{kClass, "nativeOnAdLoaded"};
inline constexpr StaticMethod<void(Text provider, Text kind)> kNativeOnAdLoadFailed{kClass, "nativeOnAdLoadFailed"};
// What the second text means depends on the provider, so read the first argument before comparing
// it with a kind.
inline constexpr StaticMethod<void(Text provider, Text kindOrPlacement)> kNativeOnAdShow{kClass, "nativeOnAdShow"};
inline constexpr StaticMethod<void(Text provider, Text kindOrPlacement)> kNativeOnAdHide{kClass, "nativeOnAdHide"};
// Carries neither provider nor kind, only whether the video was skipped.
inline constexpr StaticMethod<void(bool skipped)> kNativeOnVideoAdCompleted{kClass, "nativeOnVideoAdCompleted"};
inline constexpr StaticMethod<void()> kNativeOnVungleInitialized{kClass, "nativeOnVungleInitialized"};
// The flag comes first here, giving "(ZLjava/lang/String;)V". A platform method with the two
// arguments reversed would have another descriptor and not be found.
inline constexpr StaticMethod<void(bool skipped, Text placement)> kNativeOnVungleAdCompleted{
    kClass, "nativeOnVungleAdCompleted"};

} // namespace ads

/// The social network's client.
namespace social {

inline constexpr std::string_view kClass = "com/quillmoor/android/FacebookManager";

inline constexpr StaticMethod<void()> kInit{kClass, "init"};
inline constexpr StaticMethod<bool()> kIsLoggedIn{kClass, "isLoggedIn"};
// Returns nothing. The outcome arrives through kNativeOnLogin.
inline constexpr StaticMethod<void(bool friendsAccess)> kLogIn{kClass, "logIn"};
inline constexpr StaticMethod<void()> kLogOut{kClass, "logOut"};
inline constexpr StaticMethod<std::string()> kGetMeUserId{kClass, "getMeUserId"};
// Only starts the fetch. kNativeOnFetchMeDetails reports whether it worked, and kGetMeDetails
// hands over the text.
inline constexpr StaticMethod<void(Text fields)> kFetchMeDetails{kClass, "fetchMeDetails"};
inline constexpr StaticMethod<void(Text fields)> kFetchFriendsDetails{kClass, "fetchFriendsDetails"};
inline constexpr StaticMethod<void()> kFetchPendingGameRequests{kClass, "fetchPendingGameRequests"};
inline constexpr StaticMethod<void(Text name)> kAppEvent{kClass, "appEvent"};
inline constexpr StaticMethod<void(Text, Text, Text, bool)> kGameRequest{kClass, "gameRequest"};
inline constexpr StaticMethod<void(Text, Text, Text, bool)> kGameRequestActionSend{kClass, "gameRequestActionSend"};
// Shares its quoted name with kGameRequestActionSend. The last parameter tells them apart: a text
// here and a bool there, so the descriptors end in "Ljava/lang/String;)V" and "Z)V", and the
// bridge keeps two entries.
inline constexpr StaticMethod<void(Text, Text, Text, Text)> kGameRequestActionSendTo{kClass, "gameRequestActionSend"};
inline constexpr StaticMethod<void(Text, Text, Text, bool)> kGameRequestActionAskFor{kClass, "gameRequestActionAskFor"};
// The answer comes through kNativeOnDeletePendingGameRequest, which names the request again.
inline constexpr StaticMethod<void(Text requestId)> kDeletePendingGameRequest{kClass, "deletePendingGameRequest"};
inline constexpr StaticMethod<std::string()> kGetMeDetails{kClass, "getMeDetails"};
// Answers 0 when the method is missing, so a loop over the friends' details does not run at all.
inline constexpr StaticMethod<int()> kGetFetchedFriendsCount{kClass, "getFetchedFriendsCount"};
inline constexpr StaticMethod<std::string(int index)> kGetFetchedFriendDetails{kClass, "getFetchedFriendDetails"};

inline constexpr StaticMethod<void(bool success)> kNativeOnLogin{kClass, "nativeOnLogin"};
inline constexpr StaticMethod<void(bool success)> kNativeOnFetchMeDetails{kClass, "nativeOnFetchMeDetails"};
inline constexpr StaticMethod<void(bool success)> kNativeOnFetchFriendsDetails{kClass, "nativeOnFetchFriendsDetails"};
// The result is a number and not a flag as in the neighbouring reports.
inline constexpr StaticMethod<void(int result, Text recipients)> kNativeOnGameRequestResult{
    kClass, "nativeOnGameRequestResult"};
inline constexpr StaticMethod<void(bool success, Text error)> kNativeOnShareResult{kClass, "nativeOnShareResult"};
inline constexpr StaticMethod<void(bool success)> kNativeOnFetchPendingGameRequests{kClass,
                                                                                    "nativeOnFetchPendingGameRequests"};
// One letter shorter than the report above and easily confused with it: this one has four texts,
// the other a single success flag.
inline constexpr StaticMethod<void(Text, Text, Text, Text)> kNativeOnFetchPendingGameRequest{
    kClass, "nativeOnFetchPendingGameRequest"};
inline constexpr StaticMethod<void(bool success, Text requestId)> kNativeOnDeletePendingGameRequest{
    kClass, "nativeOnDeletePendingGameRequest"};

} // namespace social

/// The Amazon store's games service and cloud save.
namespace gamecircle {

// Scores, achievements and the cloud values all go through this one class.
inline constexpr std::string_view kClass = "com/quillmoor/android/GameCircleManager";

// Answers false when the method is missing, just as when the service has not been set up.
inline constexpr StaticMethod<bool()> kIsInitialized{kClass, "isInitialized"};
inline constexpr StaticMethod<bool()> kIsSignedIn{kClass, "isSignedIn"};
inline constexpr StaticMethod<void()> kSignIn{kClass, "signIn"};
// The score crosses as an int, so a larger number has to be brought into its range first.
inline constexpr StaticMethod<void(Text leaderboardId, int score)> kSubmitScore{kClass, "submitScore"};
inline constexpr StaticMethod<void(Text achievementId, float percent)> kUpdateAchievement{kClass, "updateAchievement"};
inline constexpr StaticMethod<void(Text leaderboardId)> kShowLeaderboard{kClass, "showLeaderboard"};
inline constexpr StaticMethod<void()> kShowAchievements{kClass, "showAchievements"};

// The bridge could tell the setters apart by their descriptors, yet each value type has its own
// name, and so has the matching getter.
inline constexpr StaticMethod<void(Text key, bool value)> kCloudSetBoolForKey{kClass, "cloudSetBoolForKey"};
inline constexpr StaticMethod<void(Text key, int value)> kCloudSetIntegerForKey{kClass, "cloudSetIntegerForKey"};
inline constexpr StaticMethod<void(Text key, float value)> kCloudSetFloatForKey{kClass, "cloudSetFloatForKey"};
inline constexpr StaticMethod<void(Text key, double value)> kCloudSetDoubleForKey{kClass, "cloudSetDoubleForKey"};
inline constexpr StaticMethod<void(Text key, Text value)> kCloudSetStringForKey{kClass, "cloudSetStringForKey"};
// The fallback is handed to the platform side. If the method itself is missing, the bridge ignores
// the fallback: kCloudGetIntegerForKey called with fallback 5 then answers 0. Use Bridge::find
// first where that difference matters.
inline constexpr StaticMethod<bool(Text key, bool fallback)> kCloudGetBoolForKey{kClass, "cloudGetBoolForKey"};
inline constexpr StaticMethod<int(Text key, int fallback)> kCloudGetIntegerForKey{kClass, "cloudGetIntegerForKey"};
inline constexpr StaticMethod<float(Text key, float fallback)> kCloudGetFloatForKey{kClass, "cloudGetFloatForKey"};
inline constexpr StaticMethod<double(Text key, double fallback)> kCloudGetDoubleForKey{kClass, "cloudGetDoubleForKey"};
// Takes the fallback as a reference but returns a text of its own, which the caller may keep.
inline constexpr StaticMethod<std::string(Text key, Text fallback)> kCloudGetStringForKey{kClass,
                                                                                          "cloudGetStringForKey"};
// Has no result, so a caller learns nothing about success from the call itself.
inline constexpr StaticMethod<void()> kCloudSyncData{kClass, "cloudSyncData"};

/// Optional: whether the last `cloudSyncData` lost its values.
inline constexpr StaticMethod<bool()> kCloudSyncFailed{kClass, "cloudSyncFailed"};

} // namespace gamecircle

} // namespace verdantia::platform
