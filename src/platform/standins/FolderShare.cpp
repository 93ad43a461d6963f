/*
 * Answers a share request by copying its picture to shared.png in the writable folder, then
 * posting the outcome for the listener.
 */
#include "platform/standins/FolderShare.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace verdantia::platform {

namespace {

ShareResponse keepPicture(const ShareRequest& request) {
    // A request without a picture skips the copying and still reports Shared.
    if (!request.image.empty()) {
        const std::string kept = Engine::get().files().writablePath() + "shared.png";
        const std::optional<std::string> picture = readFile(request.image);
        if (!picture || !writeFile(kept, *picture)) {
            logLine("share: could not keep {}", request.image);
            return {.state = ShareState::Failed, .error = "The picture could not be kept"};
        }
        logLine("share: picture kept as {}", kept);
    }
    logLine("share: {} {}", request.text, request.link);
    return {.state = ShareState::Shared};
}

} // namespace

void FolderShare::share(const ShareRequest& request) {
    // The capture runs keepPicture at once, while the request is still valid; only the finished
    // response waits in the posted call. The listener is looked up when that call runs, so one
    // that was replaced or cleared meanwhile is respected.
    Engine::get().post([this, response = keepPicture(request)] {
        if (listener) listener->onShareState(response);
    });
}

} // namespace verdantia::platform
