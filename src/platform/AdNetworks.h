/// The four ad networks that are plug-in modules, each with the reports it makes. An ad is named by its kind.
#pragma once

#include "platform/Module.h"

#include <string_view>

namespace verdantia::platform {

// These texts are the names that tell one kind of ad from another in calls and reports.
inline constexpr std::string_view kVideoAd = "VideoAd";
inline constexpr std::string_view kInterstitialAd = "InterstitialAd";
inline constexpr std::string_view kBannerAd = "BannerAd";

// A listener has to implement each of these reports, as none has a default body.
class AdMobListener {
public:
    virtual ~AdMobListener() = default;

    virtual void onAdMobReceived(std::string_view name) = 0;
    virtual void onAdMobLoadFailed(std::string_view name, std::string_view error) = 0;
    virtual void onAdMobWillPresent(std::string_view name) = 0;
    virtual void onAdMobDismissed(std::string_view name) = 0;
    virtual void onAdMobWillDismiss(std::string_view name) = 0;
    virtual void onAdMobWillLeaveApplication(std::string_view name) = 0;
    // The amount is a double here, while AdColony and Chartboost report whole numbers.
    virtual void onAdMobReward(std::string_view name, std::string_view currency, double amount) = 0;
};

// The base class works as an absent network: no ad is ever available, and loading, showing and
// hiding do nothing. A caller can use it without asking whether a real module is behind it.
class AdMob : public Module<AdMobListener> {
public:
    virtual void load(std::string_view /*name*/) {}
    virtual bool isAvailable(std::string_view /*name*/) const { return false; }
    virtual void show(std::string_view /*name*/) {}
    virtual void hide(std::string_view /*name*/) {}
    // 0 means that no room has to be kept for a banner.
    virtual int getBannerHeightInPixels(std::string_view /*name*/) const { return 0; }
};

class AdColonyListener {
public:
    virtual ~AdColonyListener() = default;

    virtual void onAdColonyAvailabilityChanged(std::string_view name, bool available) = 0;
    // The reward carries a success flag, so its arrival alone does not mean that something was
    // earned.
    virtual void onAdColonyReward(std::string_view name, std::string_view currency, int amount, bool success) = 0;
    virtual void onAdColonyStarted(std::string_view name) = 0;
    virtual void onAdColonyFinished(std::string_view name) = 0;
};

// There is no load call. Readiness is read from getStatus or learned from
// onAdColonyAvailabilityChanged.
class AdColony : public Module<AdColonyListener> {
public:
    enum class Status { NoZone = 0, Off = 1, Loading = 2, Ready = 3 };

    // Without a real module each name counts as having no zone, which differs from Off and
    // Loading.
    virtual Status getStatus(std::string_view /*name*/) const { return Status::NoZone; }
    virtual void show(std::string_view /*name*/) {}
};

class ChartboostListener {
public:
    virtual ~ChartboostListener() = default;

    virtual void onChartboostCached(std::string_view name) = 0;
    // The one report that wants an answer: the listener returns whether the ad may be displayed.
    virtual bool onChartboostShouldDisplay(std::string_view name) = 0;
    virtual void onChartboostDisplayed(std::string_view name) = 0;
    virtual void onChartboostDismissed(std::string_view name) = 0;
    virtual void onChartboostClosed(std::string_view name) = 0;
    virtual void onChartboostClicked(std::string_view name) = 0;
    // Names no currency, unlike the rewards of AdMob and AdColony.
    virtual void onChartboostReward(std::string_view name, int amount) = 0;
    virtual void onChartboostLoadFailed(std::string_view name) = 0;
    virtual void onChartboostClickNotRecorded(std::string_view name) = 0;
    // This report and the next carry no name, so they cannot be matched to an ad by their
    // arguments.
    virtual void onChartboostConfirmation() = 0;
    virtual void onChartboostStoreCompleted() = 0;
};

class Chartboost : public Module<ChartboostListener> {
public:
    virtual void load(std::string_view /*name*/) {}
    virtual bool isAvailable(std::string_view /*name*/) const { return false; }
    virtual void show(std::string_view /*name*/) {}
};

class UnityAdsListener {
public:
    // Separates an ad that was broken off from one watched to its end, which matters when a reward
    // depends on it.
    enum class FinishState { Error = 0, Skipped = 1, Completed = 2 };

    virtual ~UnityAdsListener() = default;

    virtual void onUnityAdsClicked(std::string_view placement) = 0;
    virtual void onUnityAdsPlacementStateChanged(std::string_view placement) = 0;
    virtual void onUnityAdsReady(std::string_view placement) = 0;
    // Receives a message and not a placement, though both are plain text.
    virtual void onUnityAdsError(std::string_view message) = 0;
    virtual void onUnityAdsStarted(std::string_view placement) = 0;
    virtual void onUnityAdsFinished(std::string_view placement, FinishState state) = 0;
};

// Offers no load call, and without a real module no placement is ready.
class UnityAds : public Module<UnityAdsListener> {
public:
    virtual bool isReady(std::string_view /*placement*/) const { return false; }
    virtual void show(std::string_view /*placement*/) {}
};

} // namespace verdantia::platform
