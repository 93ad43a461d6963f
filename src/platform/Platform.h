/// The one object through which the game reaches the phone's services.
#pragma once

#include "platform/AdNetworks.h"
#include "platform/Analytics.h"
#include "platform/Bridge.h"
#include "platform/GamesService.h"
#include "platform/LinkOpener.h"
#include "platform/Push.h"
#include "platform/Review.h"
#include "platform/Settings.h"
#include "platform/Share.h"
#include "platform/TargetPlatform.h"

#include <memory>

namespace verdantia::platform {

/// Every module starts as one that does nothing and the bridge starts empty. Stand-ins and tests replace what they
/// need before the game is launched; no module is ever null.
class Platform {
public:
    /// Made on first use; lives as long as the engine.
    static Platform& get();

    Platform();
    ~Platform();

    /// The stand-ins play an Android device.
    TargetPlatform target = TargetPlatform::Android;
    Settings settings;
    Bridge bridge;

    std::unique_ptr<Analytics> analytics = std::make_unique<Analytics>();
    std::unique_ptr<GamesService> gamesService = std::make_unique<GamesService>();
    std::unique_ptr<Share> share = std::make_unique<Share>();
    std::unique_ptr<Review> review = std::make_unique<Review>();
    std::unique_ptr<Push> push = std::make_unique<Push>();
    std::unique_ptr<LinkOpener> links = std::make_unique<LinkOpener>();

    std::unique_ptr<AdMob> adMob = std::make_unique<AdMob>();
    std::unique_ptr<AdColony> adColony = std::make_unique<AdColony>();
    std::unique_ptr<Chartboost> chartboost = std::make_unique<Chartboost>();
    std::unique_ptr<UnityAds> unityAds = std::make_unique<UnityAds>();

private:
    static inline Platform* Singleton = nullptr;
};

inline Bridge& bridge() {
    return Platform::get().bridge;
}

} // namespace verdantia::platform
