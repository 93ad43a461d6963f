/// Answers about the device and the installed app, and the few things the game asks the device to do.
///
/// Most answers come from the platform side; when it cannot be reached they are false, empty or unknown.
#pragma once

#include "framework/app/AndroidPlatform.h"

#include <string>

namespace verdantia {

enum class Orientation { Landscape = 0, Portrait = 1 };

class DeviceServices {
public:
    static bool IsTablet();
    static bool IsDesktopOS();
    static bool IsTouchOS();
    static bool PlatformRequiresQuitButton() { return IsDesktopOS(); }
    bool IsDeviceSD() const;
    bool IsDeviceHD() const { return !IsDeviceSD(); }
    bool IsLandscape() const { return orientation == Orientation::Landscape; }
    bool IsPortrait() const { return orientation == Orientation::Portrait; }

    static std::string GetAppVersionString();
    static std::string GetAppBuildString();
    static std::string GenerateUUID();

    /// The store kind, told by the package name.
    AndroidPlatform GetAndroidPlatform();
    /// Opens the store page of one of the maker's games (0 is this one). False when this store does not have it.
    bool OpenAppStore(int gameIndex, bool fullEdition);

    static bool CanSendEmail() { return true; }
    static void SendEmail(const std::string& subject, const std::string& body, const std::string& address);

    static bool IsRateAppByUserSupported() { return true; }
    static void RateAppByUserDidSignificantEvent();
    static void RateApp();

    static bool IsAlphanumericKeyCode(int keyCode);

    // A touch device has no pointer or window to manage, and shares go through the overlay screens.
    static void VibrateDevice() {}
    static void GetMousePosition(float& x, float& y) { x = y = 0; }
    static void ToggleFullscreen() {}
    static void ShowCursor() {}
    static void HideCursor() {}
    static bool IsCursorVisible() { return false; }
    static bool IsSocialShareSupported() { return true; }
    static void SocialShare(const std::string& /*text*/, const char* /*imagePath*/, const char* /*link*/) {}
    static void SocialShare(const std::string& /*title*/, const std::string& /*text*/, const std::string& /*shortText*/,
                            const std::string& /*mailSubject*/, const std::string& /*mailBody*/,
                            const char* /*imagePath*/, const char* /*link*/) {}

    Orientation orientation = Orientation::Landscape;

private:
    AndroidPlatform androidPlatform = AndroidPlatform::Unknown;
};

// Calls to a static method of the platform side. One that cannot be looked up does nothing and answers false.
bool CallJavaBooleanMethod(const std::string& classPath, const std::string& methodName);
void CallJavaVoidMethod(const std::string& classPath, const std::string& methodName);
void CallJavaVoidMethodWithIntParam(const std::string& classPath, const std::string& methodName, int value);

} // namespace verdantia
