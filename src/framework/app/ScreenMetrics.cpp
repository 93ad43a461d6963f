/*
 * Classifies the screen from the frame size once, at construction, and computes design sizes and
 * scale factors from the current frame on each call. A scale mode picks the short side of the
 * design size; the long side then follows from the frame's proportions. A portrait game in a
 * desktop window is the exception: the IPad and IPadNative modes treat it as a 3:4 area as high as
 * the frame. The general getters dispatch on deprecatedScaleMode, and the user interface bounds
 * build on them.
 */
#include "framework/app/ScreenMetrics.h"

#include "engine/Engine.h"
#include "engine/render/View.h"
#include "platform/Platform.h"

namespace verdantia {
namespace {

using platform::TargetPlatform;

// The short side of the design size, in its two resolutions.
constexpr float kStandardSide = 768;
constexpr float kDoubleSide = 1536;
constexpr float kTabletAspect = 4.0f / 3;

// Listed with the long side first; IsNotched compares both orientations.
constexpr Size kNotchedFrames[] = {{2436, 1125}, {2688, 1242}, {1792, 828}};

bool RunsOn(TargetPlatform target) {
    return platform::Platform::get().target == target;
}

bool RunsOnIOS() {
    return RunsOn(TargetPlatform::IPhone) || RunsOn(TargetPlatform::IPad);
}

Size Frame() {
    return Engine::get().view().frameSize();
}

bool IsNotched(Size frame) {
    for (const Size notched : kNotchedFrames)
        if (notched == frame || notched == Size{frame.height, frame.width}) return true;
    return false;
}

} // namespace

// Reads the frame straight away, so the engine's view must have its size before an object is
// constructed.
ScreenMetrics::ScreenMetrics() {
    if (RunsOn(TargetPlatform::IPad)) isHighResolution = ShortSide() == 1536 || ShortSide() == 2048;
    if (!RunsOn(TargetPlatform::IPhone)) return;
    isTallPhone = LongSide() == 1136;
    isLargePhone = ShortSide() >= 1242;
    // Depends on isLargePhone, which must be set first.
    isHighResolution = isLargePhone || ShortSide() == 640;
    isNotchedScreen = IsNotched(Frame());
}

// The factor is 1 or 2, and 1 off iOS. A landscape iPhone frame 640 high exceeds 320 and gives 2;
// in portrait the height is compared with 480.
void ScreenMetrics::MeasureDeviceScale() {
    const Size standard = RunsOn(TargetPlatform::IPad) ? Size{1024, 768} : Size{480, 320};
    const float standardHeight = IsLandscape() ? standard.height : standard.width;
    deviceScaleFactor = RunsOnIOS() && Frame().height > standardHeight ? 2 : 1;
}

bool ScreenMetrics::IsDesktopPortrait() const {
    return IsPortrait() && IsDesktopOS() && WantsDesktopPortrait();
}

float ScreenMetrics::GetDesktopPortraitScreenDeltaPosition() const {
    // The game takes three quarters of the frame's height as its width, and half of what remains
    // is the shift: 1920 by 1080 gives (1920 - 810) / 2 = 555.
    return IsDesktopPortrait() ? (Frame().width - 0.75f * Frame().height) / 2 : 0;
}

// Goes by orientation, not by comparing lengths: in portrait this is the width even if the window
// is wider than it is high.
float ScreenMetrics::ShortSide() const {
    return IsLandscape() ? Frame().height : Frame().width;
}

float ScreenMetrics::LongSide() const {
    return IsLandscape() ? Frame().width : Frame().height;
}

// Each mode fixes the design size's short side; the long side follows the frame's shape.

float ScreenMetrics::IPadNativeShortSide() const {
    const bool sharp = IsDesktopOS() || (RunsOn(TargetPlatform::IPhone) && isLargePhone) ||
                       (RunsOn(TargetPlatform::IPad) && isHighResolution);
    return sharp ? kDoubleSide : kStandardSide;
}

float ScreenMetrics::NativeShortSide() const {
    // On iOS the design size equals the frame, so the native scale factor is 1.
    if (RunsOnIOS()) return ShortSide();
    return IsDesktopOS() ? kDoubleSide : kStandardSide;
}

// A landscape frame of 1136 by 640 with a short side of 768 gives 1136 * 768 / 640 = 1363.2. In
// portrait the width is the short side itself.
float ScreenMetrics::DesignWidthFor(float shortSide) const {
    return IsLandscape() ? LongSide() * shortSide / ShortSide() : shortSide;
}

float ScreenMetrics::DesignHeightFor(float shortSide) const {
    return IsLandscape() ? shortSide : LongSide() * shortSide / ShortSide();
}

float ScreenMetrics::DeprecatedGetSizeScaleFactorIPad() const {
    // In a desktop window the height decides, because the width includes the empty sides. 1024 is
    // 768 * 4 / 3, the height that DeprecatedGetDesignScreenHeightIPad returns for this case.
    return IsDesktopPortrait() ? Frame().height / 1024 : ShortSide() / kStandardSide;
}

float ScreenMetrics::DeprecatedGetSizeScaleFactorIPadNative() const {
    // 2048 matches the desktop short side of 1536 in the same way.
    return IsDesktopPortrait() ? Frame().height / 2048 : ShortSide() / IPadNativeShortSide();
}

float ScreenMetrics::DeprecatedGetSizeScaleFactorNative() const {
    return ShortSide() / NativeShortSide();
}

float ScreenMetrics::DeprecatedGetDesignScreenWidthIPad() const {
    return DesignWidthFor(kStandardSide);
}

float ScreenMetrics::DeprecatedGetDesignScreenWidthIPadNative() const {
    return DesignWidthFor(IPadNativeShortSide());
}

float ScreenMetrics::DeprecatedGetDesignScreenWidthNative() const {
    return DesignWidthFor(NativeShortSide());
}

float ScreenMetrics::DeprecatedGetDesignScreenHeightIPad() const {
    return IsDesktopPortrait() ? kTabletAspect * kStandardSide : DesignHeightFor(kStandardSide);
}

float ScreenMetrics::DeprecatedGetDesignScreenHeightIPadNative() const {
    return IsDesktopPortrait() ? kTabletAspect * IPadNativeShortSide() : DesignHeightFor(IPadNativeShortSide());
}

float ScreenMetrics::DeprecatedGetDesignScreenHeightNative() const {
    return DesignHeightFor(NativeShortSide());
}

float ScreenMetrics::DeprecatedGetSizeScaleFactor() const {
    if (deprecatedScaleMode == DeprecatedScaleMode::IPad) return DeprecatedGetSizeScaleFactorIPad();
    if (deprecatedScaleMode == DeprecatedScaleMode::IPadNative) return DeprecatedGetSizeScaleFactorIPadNative();
    // Any mode other than the two tested counts as native.
    return DeprecatedGetSizeScaleFactorNative();
}

float ScreenMetrics::DeprecatedGetDesignScreenWidth() const {
    if (deprecatedScaleMode == DeprecatedScaleMode::IPad) return DeprecatedGetDesignScreenWidthIPad();
    if (deprecatedScaleMode == DeprecatedScaleMode::IPadNative) return DeprecatedGetDesignScreenWidthIPadNative();
    return DeprecatedGetDesignScreenWidthNative();
}

float ScreenMetrics::DeprecatedGetDesignScreenHeight() const {
    if (deprecatedScaleMode == DeprecatedScaleMode::IPad) return DeprecatedGetDesignScreenHeightIPad();
    if (deprecatedScaleMode == DeprecatedScaleMode::IPadNative) return DeprecatedGetDesignScreenHeightIPadNative();
    return DeprecatedGetDesignScreenHeightNative();
}

// The margin before a centred 4:3 area, measured along the long side, which is vertical in
// portrait. A design size of 1363.2 by 768 gives (1363.2 - 1024) / 2 = 169.6. It is negative on
// screens squarer than 4:3: 960 by 768 gives -32.
float ScreenMetrics::DeprecatedGetUserInterfaceStartX() const {
    const float width = DeprecatedGetDesignScreenWidth();
    const float height = DeprecatedGetDesignScreenHeight();
    return (IsLandscape() ? width - height * kTabletAspect : height - width * kTabletAspect) / 2;
}

float ScreenMetrics::DeprecatedGetUserInterfaceEndX() const {
    const float longSide = IsLandscape() ? DeprecatedGetDesignScreenWidth() : DeprecatedGetDesignScreenHeight();
    // The margin is the same at both ends: 1363.2 - 169.6 = 1193.6.
    return longSide - DeprecatedGetUserInterfaceStartX();
}

} // namespace verdantia
