/*
 * Takes ad events from the platform side and passes them on, either to the game manager through
 * the reports of AdEvents or to AdManager's queue of load requests. PublishAdEntryPoints binds the
 * handlers to their bridge names, and AdManager's constructor calls it, so events have somewhere
 * to go once the manager exists. Shows and hides pass through KindOf first, because Vungle sends a
 * placement where the reports expect a kind.
 */
#include "framework/services/AdEntryPoints.h"

#include "framework/app/AppConfig.h"
#include "framework/services/AdEvents.h"
#include "framework/services/AdManager.h"
#include "platform/BridgeMethods.h"

namespace verdantia {

using platform::Text;

namespace {

/// Vungle names an ad by its placement, the others by its kind.
std::string_view KindOf(Text provider, Text kindOrPlacement) {
    if (provider != kVungle) return kindOrPlacement;
    // The interstitial is tested first, so it wins if both placements have the same ID. A
    // placement that matches neither gives an empty kind, which the reports ignore.
    if (kindOrPlacement == AppConfig::Instance().getVungleInterstitialPlacementID()) return kInterstitialAd;
    if (kindOrPlacement == AppConfig::Instance().getVungleDefaultPlacementID()) return kVideoAd;
    return {};
}

void Java_com_quillmoor_android_AdManager_nativeOnAdLoaded(Text /*provider*/, Text kind) {
    ReportAdLoaded(kind);
}

void Java_com_quillmoor_android_AdManager_nativeOnAdLoadFailed(Text provider, Text kind) {
    // Only these two get their next try from here, after 10 seconds; AdMob's is queued by its own
    // listener.
    if (provider == kTappx || provider == kAmazon)
        AdManager::Instance().ScheduleAdRequest(provider, kind, AdManager::kLoadDelay);
}

void Java_com_quillmoor_android_AdManager_nativeOnAdShow(Text provider, Text kindOrPlacement) {
    ReportAdShown(KindOf(provider, kindOrPlacement));
}

void Java_com_quillmoor_android_AdManager_nativeOnAdHide(Text provider, Text kindOrPlacement) {
    ReportAdHidden(KindOf(provider, kindOrPlacement));
    // Closing one Tappx interstitial is what queues the load of the next.
    if (provider == kTappx) AdManager::Instance().OnCloseTappxInterstitial();
}

void Java_com_quillmoor_android_AdManager_nativeOnVideoAdCompleted(bool skipped) {
    ReportVideoCompleted(skipped);
}

void Java_com_quillmoor_android_AdManager_nativeOnVungleInitialized() {
    AdManager::Instance().OnVungleInitialized();
}

void Java_com_quillmoor_android_AdManager_nativeOnVungleAdCompleted(bool skipped, Text placement) {
    // Vungle reports the end of interstitials here too, and those must not count as a completed
    // video.
    if (placement == AppConfig::Instance().getVungleDefaultPlacementID()) ReportVideoCompleted(skipped);
}

} // namespace

void PublishAdEntryPoints(platform::Bridge& bridge) {
    using namespace platform::ads;
    bridge.define(kNativeOnAdLoaded, Java_com_quillmoor_android_AdManager_nativeOnAdLoaded);
    bridge.define(kNativeOnAdLoadFailed, Java_com_quillmoor_android_AdManager_nativeOnAdLoadFailed);
    bridge.define(kNativeOnAdShow, Java_com_quillmoor_android_AdManager_nativeOnAdShow);
    bridge.define(kNativeOnAdHide, Java_com_quillmoor_android_AdManager_nativeOnAdHide);
    bridge.define(kNativeOnVideoAdCompleted, Java_com_quillmoor_android_AdManager_nativeOnVideoAdCompleted);
    bridge.define(kNativeOnVungleInitialized, Java_com_quillmoor_android_AdManager_nativeOnVungleInitialized);
    bridge.define(kNativeOnVungleAdCompleted, Java_com_quillmoor_android_AdManager_nativeOnVungleAdCompleted);
}

} // namespace verdantia
