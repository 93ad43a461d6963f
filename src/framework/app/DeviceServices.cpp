/*
 * Answers questions about the device and passes requests to the platform: bridge calls, the review
 * prompt and the store page opener. Whether the device is touch or desktop follows from the
 * platform target alone, while the SD test also uses the view's frame and the orientation field.
 * The store kind is worked out from the package name, kept in the object, and then selects the row
 * of the store table that decides which game pages can be opened.
 */
#include "framework/app/DeviceServices.h"

#include "engine/Engine.h"
#include "engine/render/View.h"
#include "framework/services/URLHelper.h"
#include "platform/BridgeMethods.h"
#include "platform/Platform.h"

namespace verdantia {
namespace {

using platform::Platform;
using platform::StaticMethod;
using platform::TargetPlatform;
namespace utilities = platform::utilities;

constexpr float kLargestSDSide = 768;

/// What a store sells of the maker's games: one run of game indexes, and the latest game.
struct StoreListing {
    AndroidPlatform store;
    const char* fullEditionIds; ///< Where the settings keep the ids.
    const char* freeEditionIds;
    int firstGame;
    int lastGame;
};

// This index skips the range test in OpenAppStore, so it passes for each listed store although it
// lies beyond every lastGame.
constexpr int kGameInEveryStore = 16;
constexpr StoreListing kStoreListings[] = {
    {AndroidPlatform::Default, "default", "default", 0, 14},
    {AndroidPlatform::Amazon, "amazon", "amazon_free", 6, 14},
    {AndroidPlatform::Samsung, "samsung", "samsung", 6, 13},
    {AndroidPlatform::Opera, "opera", "opera", 6, 13},
};

// The first matching word wins and the search is case-sensitive. A name with none of the words
// yields Default, which is a real store row, unlike Unknown.
AndroidPlatform StoreOfPackage(const std::string& packageName) {
    const auto holds = [&](const char* word) { return packageName.find(word) != std::string::npos; };
    if (holds("amazon")) return AndroidPlatform::Amazon;
    if (holds("samsung")) return AndroidPlatform::Samsung;
    if (holds("opera")) return AndroidPlatform::Opera;
    return AndroidPlatform::Default;
}

} // namespace

bool DeviceServices::IsTablet() {
    const Platform& device = Platform::get();
    if (device.target == TargetPlatform::Android) return device.bridge.call(utilities::kIsTablet);
    return device.target == TargetPlatform::IPad;
}

bool DeviceServices::IsDesktopOS() {
    return !IsTouchOS();
}

bool DeviceServices::IsTouchOS() {
    // Relies on the order of the enum: Android and every target declared after it count as touch,
    // so a new target's place in the enum decides its kind.
    return Platform::get().target >= TargetPlatform::Android;
}

bool DeviceServices::IsDeviceSD() const {
    const Size frame = Engine::get().view().frameSize();
    // Compares the height in landscape and the width in portrait; exactly 768 still counts as SD.
    // A desktop is never SD, which makes IsDeviceHD true there whatever the frame size.
    return IsTouchOS() && (IsLandscape() ? frame.height : frame.width) <= kLargestSDSide;
}

std::string DeviceServices::GetAppVersionString() {
    return Platform::get().bridge.call(utilities::kGetAppVersionString);
}

std::string DeviceServices::GetAppBuildString() {
    return Platform::get().bridge.call(utilities::kGetAppBuildString);
}

std::string DeviceServices::GenerateUUID() {
    return Platform::get().bridge.call(utilities::kGenerateUUID);
}

AndroidPlatform DeviceServices::GetAndroidPlatform() {
    if (androidPlatform != AndroidPlatform::Unknown) return androidPlatform;
    // The answer is stored only if the bridge has the method. Otherwise the value stays Unknown,
    // the next call looks again, and OpenAppStore finds no row and returns false.
    if (const auto* packageName = Platform::get().bridge.find(utilities::kGetAppPackageName))
        androidPlatform = StoreOfPackage((*packageName)());
    return androidPlatform;
}

bool DeviceServices::OpenAppStore(int gameIndex, bool fullEdition) {
    for (const StoreListing& listing : kStoreListings) {
        if (listing.store != GetAndroidPlatform()) continue;
        // Each store has one row, so a game outside its range ends the search. For Amazon, index 5
        // fails and 6 to 14 pass.
        if (gameIndex != kGameInEveryStore && (gameIndex < listing.firstGame || gameIndex > listing.lastGame)) break;
        const char* ids = fullEdition ? listing.fullEditionIds : listing.freeEditionIds;
        return URLHelper::Instance().OpenAppStoreURL(Platform::get().settings.storeId(ids, gameIndex));
    }
    return false;
}

void DeviceServices::SendEmail(const std::string& subject, const std::string& body, const std::string& address) {
    Platform::get().bridge.call(utilities::kSendEmail, subject, body, address);
}

void DeviceServices::RateAppByUserDidSignificantEvent() {
    Platform::get().review->userDidSignificantEvent(true);
}

void DeviceServices::RateApp() {
    Platform::get().review->showPrompt(true);
}

bool DeviceServices::IsAlphanumericKeyCode(int keyCode) {
    constexpr int kDigitZero = 76;
    constexpr int kCapitalA = 93;
    constexpr int kSmallA = 124;
    // The end is exclusive: the digits cover 76 to 85, the capitals 93 to 118 and the small
    // letters 124 to 149.
    const auto within = [keyCode](int first, int count) { return keyCode >= first && keyCode < first + count; };
    return within(kDigitZero, 10) || within(kCapitalA, 26) || within(kSmallA, 26);
}

bool CallJavaBooleanMethod(const std::string& classPath, const std::string& methodName) {
    return Platform::get().bridge.call(StaticMethod<bool()>{classPath, methodName});
}

void CallJavaVoidMethod(const std::string& classPath, const std::string& methodName) {
    Platform::get().bridge.call(StaticMethod<void()>{classPath, methodName});
}

void CallJavaVoidMethodWithIntParam(const std::string& classPath, const std::string& methodName, int value) {
    Platform::get().bridge.call(StaticMethod<void(int)>{classPath, methodName}, value);
}

} // namespace verdantia
