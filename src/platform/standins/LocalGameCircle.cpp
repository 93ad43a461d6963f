/*
 * Registers bridge handlers for sign-in, scores, achievements and cloud values. The signed-in flag
 * lives in `accounts`; the cloud handlers read and write `cloud`, and both objects are captured by
 * reference. Scores and achievements are only logged. Sign-in and the two screens go through
 * visitOutside, so their effects come after the bridge call has returned.
 */
#include "platform/standins/LocalGameCircle.h"

#include "engine/base/Log.h"
#include "platform/BridgeMethods.h"
#include "platform/standins/CloudFile.h"
#include "platform/standins/OutsideVisit.h"

namespace verdantia::platform {

namespace {

using namespace gamecircle;

constexpr std::string_view kSignedInKey = "CloudSignedIn";

void defineGamesService(Bridge& bridge, SavedValues& accounts) {
    bridge.define(kIsInitialized, [] { return true; });
    bridge.define(kIsSignedIn, [&accounts] { return accounts.getBool(kSignedInKey); });
    // The flag changes inside the posted visit, so kIsSignedIn still gives the old answer right
    // after this call. It is set and flushed before the game returns to the foreground, where it
    // may ask again.
    bridge.define(kSignIn, [&accounts] {
        logLine("games service: sign in");
        visitOutside([&accounts] {
            accounts.setBool(kSignedInKey, true);
            accounts.flush();
        });
    });
    bridge.define(kSubmitScore, [](Text id, int score) { logLine("games service: score {} on {}", score, id); });
    bridge.define(kUpdateAchievement,
                  [](Text id, float percent) { logLine("games service: achievement {} at {}%", id, percent); });
    bridge.define(kShowLeaderboard, [](Text id) {
        logLine("games service: show leaderboard {}", id);
        visitOutside();
    });
    bridge.define(kShowAchievements, [] {
        logLine("games service: show achievements");
        visitOutside();
    });
}

/// The setter and the getter of one type, whose values the file holds as `Stored`.
template <class Stored, class Argument, class Result>
void defineCloudType(Bridge& bridge, CloudFile& cloud, StaticMethod<void(Text, Argument)> setter,
                     StaticMethod<Result(Text, Argument)> getter) {
    // The cast to `Stored` lets several argument types share one stored type: a bool true is kept
    // as the integer 1.
    bridge.define(setter, [&cloud](Text key, Argument value) { cloud.set(key, Stored(value)); });
    // The fallback takes the same conversion as a stored value, and the result is converted back
    // to the type the entry point returns.
    bridge.define(getter, [&cloud](Text key, Argument fallback) { return Result(cloud.get(key, Stored(fallback))); });
}

} // namespace

void defineLocalGameCircle(Bridge& bridge, SavedValues& accounts, CloudFile& cloud) {
    defineGamesService(bridge, accounts);
    // Only `Stored` is named here; the other types are deduced from the entry points. A setter and
    // its getter must agree on it.
    defineCloudType<std::int64_t>(bridge, cloud, kCloudSetBoolForKey, kCloudGetBoolForKey);
    defineCloudType<std::int64_t>(bridge, cloud, kCloudSetIntegerForKey, kCloudGetIntegerForKey);
    defineCloudType<double>(bridge, cloud, kCloudSetFloatForKey, kCloudGetFloatForKey);
    defineCloudType<double>(bridge, cloud, kCloudSetDoubleForKey, kCloudGetDoubleForKey);
    defineCloudType<std::string>(bridge, cloud, kCloudSetStringForKey, kCloudGetStringForKey);
    bridge.define(kCloudSyncData, [&cloud] { cloud.sync(); });
    bridge.define(kCloudSyncFailed, [&cloud] { return cloud.syncFailed(); });
}

} // namespace verdantia::platform
