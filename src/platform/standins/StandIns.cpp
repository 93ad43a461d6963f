/*
 * Fills Platform with desktop modules and defines the bridge's local handlers. With no server
 * configured, it also serves a ScoreHost through the engine's HTTP layer. The engine must already
 * be running, since the data folder, the HTTP handlers and the ownership of the long-lived objects
 * come from it.
 */
#include "platform/standins/StandIns.h"

#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "platform/FormText.h"
#include "platform/Platform.h"
#include "platform/Sha1.h"
#include "platform/standins/CloudFile.h"
#include "platform/standins/DesktopLinks.h"
#include "platform/standins/DesktopUtilities.h"
#include "platform/standins/FolderShare.h"
#include "platform/standins/LocalGameCircle.h"
#include "platform/standins/LocalSocialNetwork.h"
#include "platform/standins/LoggingModules.h"
#include "platform/standins/ScoreHost.h"
#include "platform/standins/StandInVideos.h"

namespace verdantia::platform {

namespace {

// The reserved .invalid domain never resolves, so replies can come only from the handler
// registered for it.
constexpr const char* kBuiltInHostUrl = "http://scores.verdantia.invalid";
constexpr std::size_t kSecretLength = 15;

std::string dataFile(const char* name) {
    // The name is appended directly, so the writable path has to end with a separator.
    return Engine::get().files().writablePath() + name;
}

void serveScoreHost(Settings& settings) {
    settings.serverUrl = kBuiltInHostUrl;
    // Client and host get the same secret, made anew on each launch. It has to be set before the
    // host is built from it.
    settings.serverSecret = sha1Hex(randomUuid()).substr(0, kSecretLength);

    Engine& engine = Engine::get();
    ScoreHost* host = engine.adopt(std::make_unique<ScoreHost>(dataFile("scores.db"), settings.serverSecret));
    // The engine owns the host, so the handler can keep a plain pointer.
    engine.http().serve(settings.serverUrl + '/', [host](const HttpRequest& request) {
        // The status is 200 even for a refused command; the client finds the error in the body.
        return HttpResponse{.status = 200, .body = host->answer(request.body, Engine::get().now())};
    });
}

/// Answered here, a placeholder's name is not even looked up.
void serveNoPictures(Settings& settings) {
    // An empty setting falls back to the default, which is then tested like a configured one. A
    // real host is left to the network.
    if (settings.graphBaseUrl.empty()) settings.graphBaseUrl = Settings().graphBaseUrl;
    if (!isPlaceholderHost(hostOf(settings.graphBaseUrl))) return;
    Engine::get().http().serve(settings.graphBaseUrl, [](const HttpRequest&) {
        return HttpResponse{.status = 404, .error = "No picture host is set"};
    });
}

} // namespace

void installStandIns(Settings settings, const StandInOptions& options) {
    // Both calls may change `settings`, so they must come before it is moved into the platform.
    if (settings.serverUrl.empty()) serveScoreHost(settings);
    serveNoPictures(settings);

    Platform& platform = Platform::get();
    platform.settings = std::move(settings);
    platform.analytics = std::make_unique<LoggingAnalytics>();
    platform.gamesService = std::make_unique<LoggingGamesService>();
    platform.review = std::make_unique<LoggingReview>();
    platform.push = std::make_unique<LoggingPush>();
    platform.share = std::make_unique<FolderShare>();
    // Without the option, the links module gets a null launcher.
    platform.links = std::make_unique<DesktopLinks>(options.openLinks ? &DesktopLinks::launchOnDesktop : nullptr);
    platform.chartboost = std::make_unique<StandInVideos>();

    Engine& engine = Engine::get();
    // The bridge handlers keep references to these two objects, so the engine adopts them. The
    // social network and the games service share `accounts` under different keys.
    SavedValues& accounts = *engine.adopt(std::make_unique<SavedValues>(dataFile("accounts.db")));
    CloudFile& cloud = *engine.adopt(std::make_unique<CloudFile>(dataFile("cloud.db")));
    defineDesktopUtilities(platform.bridge, options.repeatableIds);
    defineLocalSocialNetwork(platform.bridge, accounts);
    defineLocalGameCircle(platform.bridge, accounts, cloud);
}

} // namespace verdantia::platform
