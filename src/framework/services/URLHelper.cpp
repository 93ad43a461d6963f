/*
 * Builds the address that suits the current Android store and hands it to the platform's link
 * opener, whose result goes back to the caller. Hosts, seller ids and fixed pages come from the
 * platform settings, while the store is asked of the game manager on each call. All the openers
 * end in OpenURL.
 */
#include "framework/services/URLHelper.h"

#include "engine/Engine.h"
#include "framework/app/GameManagerBase.h"
#include "platform/BridgeMethods.h"
#include "platform/FormText.h"
#include "platform/Platform.h"

#include <fmt/core.h>

namespace verdantia {

using platform::percentEncode;

namespace {

const platform::Settings& Links() {
    return platform::Platform::get().settings;
}

// Each store has its own address form for a publisher's other apps. A store without a usable form
// leaves the switch and gets the home page.
std::string DeveloperPage(AndroidPlatform store) {
    switch (store) {
    // The publisher name is encoded because it may hold spaces or other characters that would
    // break the query.
    case AndroidPlatform::Default: return "market://search?q=pub:" + percentEncode(Links().storePublisherName);
    case AndroidPlatform::Amazon:
        // The page is looked up by this app's own package name, which only the bridge can give; if
        // the bridge lacks that method, the home page is used.
        if (const auto* packageName = platform::bridge().find(platform::utilities::kGetAppPackageName))
            return fmt::format("http://{}/gp/mas/dl/android?p={}&showAll=1", Links().amazonWebStoreHost,
                               (*packageName)());
        break;
    case AndroidPlatform::Samsung: return "samsungapps://SellerDetail/" + Links().samsungSellerId;
    case AndroidPlatform::Opera:
        return fmt::format("http://{}/en_rs/catalog.php?vendor_id={}", Links().operaStoreHost, Links().operaVendorId);
    case AndroidPlatform::Unknown: break;
    }
    return Links().homePageUrl;
}

} // namespace

bool URLHelper::OpenURL(const std::string& address) {
    return platform::Platform::get().links->open(address);
}

bool URLHelper::OpenAppStoreURL(const std::string& packageId) {
    switch (GameManagerBase::Instance().GetAndroidPlatform()) {
    case AndroidPlatform::Default: return OpenURL("market://details?id=" + packageId);
    case AndroidPlatform::Amazon: return OpenURL("amzn://apps/android?p=" + packageId);
    case AndroidPlatform::Samsung: return OpenURL("samsungapps://ProductDetail/" + packageId);
    case AndroidPlatform::Opera:
        return OpenURL(fmt::format("http://{}/badge.php?a=c&v=dark_v2&did={}&pid={}", Links().operaStoreHost,
                                   Links().operaVendorId, packageId));
    case AndroidPlatform::Unknown: break;
    }
    // Unlike the developer page, a single app has no general page to fall back on, so an unknown
    // store reports failure.
    return false;
}

bool URLHelper::OpenDeveloperAppStoreURL() {
    return OpenURL(DeveloperPage(GameManagerBase::Instance().GetAndroidPlatform()));
}

bool URLHelper::OpenHomePageURL() {
    return OpenURL(Links().homePageUrl);
}

bool URLHelper::OpenTwitterURL() {
    return OpenURL(Links().twitterPageUrl);
}

bool URLHelper::OpenFacebookURL() {
    return OpenURL(Links().facebookPageUrl);
}

} // namespace verdantia
