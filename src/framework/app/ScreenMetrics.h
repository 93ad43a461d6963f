/// The class of the device's screen and the factors by which layout numbers are scaled for it.
#pragma once

#include "framework/app/DeviceServices.h"

namespace verdantia {

/// Which design size the `Deprecated...` operations of `ScreenMetrics` answer in.
enum class DeprecatedScaleMode { Native = 0, IPad = 3, IPadNative = 4 };

class ScreenMetrics : public DeviceServices {
public:
    static constexpr float kNotchedScreenScale = 0.825f;

    /// Classifies the screen; only iPhones and iPads get any flag.
    ScreenMetrics();
    virtual ~ScreenMetrics() = default;

    float GetScaleUnitFactor() const { return isNotchedScreen ? kNotchedScreenScale : 1.0f; }
    float ScaleUnit(float value) const { return value * GetScaleUnitFactor(); }
    /// How far a portrait game is shifted to the right in a desktop window.
    virtual float GetDesktopPortraitScreenDeltaPosition() const;

    // The sizes by which games were laid out before the engine had a design resolution.
    virtual float DeprecatedGetDeviceUnitScaleFactor() const { return deviceScaleFactor; }
    virtual float DeprecatedGetUnitScaleFactor() const { return 1; }
    virtual float DeprecatedGetSizeScaleFactor() const;
    virtual float DeprecatedGetDesignScreenWidth() const;
    virtual float DeprecatedGetDesignScreenHeight() const;
    virtual float DeprecatedGetUserInterfaceStartX() const;
    virtual float DeprecatedGetUserInterfaceEndX() const;
    float DeprecatedGetSizeScaleFactorIPad() const;
    float DeprecatedGetSizeScaleFactorIPadNative() const;
    float DeprecatedGetSizeScaleFactorNative() const;
    float DeprecatedGetDesignScreenWidthIPad() const;
    float DeprecatedGetDesignScreenWidthIPadNative() const;
    float DeprecatedGetDesignScreenWidthNative() const;
    float DeprecatedGetDesignScreenHeightIPad() const;
    float DeprecatedGetDesignScreenHeightIPadNative() const;
    float DeprecatedGetDesignScreenHeightNative() const;

    bool isHighResolution = false;
    bool isTallPhone = false;
    bool isLargePhone = false;
    bool isNotchedScreen = false;
    float deviceScaleFactor = 1;
    DeprecatedScaleMode deprecatedScaleMode = DeprecatedScaleMode::IPad;

protected:
    void MeasureDeviceScale();
    /// Whether the application wants a portrait game centred in a desktop window.
    virtual bool WantsDesktopPortrait() const { return false; }

private:
    bool IsDesktopPortrait() const;
    float ShortSide() const;
    float LongSide() const;
    float IPadNativeShortSide() const;
    float NativeShortSide() const;
    float DesignWidthFor(float shortSide) const;
    float DesignHeightFor(float shortSide) const;
};

} // namespace verdantia
