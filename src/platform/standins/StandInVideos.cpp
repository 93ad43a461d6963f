/*
 * Plays a rewarded video by putting a VideoCard over the game and reporting to the listener from
 * posted tasks. show() raises the card, the card's callback posts finish(), and `showing` blocks a
 * second video until then.
 */
#include "platform/standins/StandInVideos.h"

#include "engine/Engine.h"
#include "platform/standins/VideoCard.h"

namespace verdantia::platform {

void StandInVideos::load(std::string_view name) {
    if (!isAvailable(name)) return;
    Engine::get().post([this] {
        if (listener) listener->onChartboostCached(kVideoAd);
    });
}

void StandInVideos::show(std::string_view name) {
    if (showing || !isAvailable(name)) return;
    showing = true;

    // The card goes up at once, so that no tap reaches the game before it has been told.
    Engine& engine = Engine::get();
    // finish() is posted so that the card's callback has returned before the overlay is removed.
    engine.setSystemOverlay(
        make<VideoCard>([this](bool watched) { Engine::get().post([=, this] { finish(watched); }); }));
    engine.post([this] {
        if (listener) listener->onChartboostDisplayed(kVideoAd);
    });
}

void StandInVideos::finish(bool watched) {
    // The flag and the overlay are cleared before the listener is called, so a listener may show
    // the next video at once.
    showing = false;
    Engine::get().setSystemOverlay(nullptr);
    if (!listener) return;
    if (watched) listener->onChartboostReward(kVideoAd, 1);
    listener->onChartboostClosed(kVideoAd);
    listener->onChartboostDismissed(kVideoAd);
}

} // namespace verdantia::platform
