/// The build's fixed configuration. The launch routine fills it before anything reads it; it is never saved.
#pragma once

#include <string>
#include <string_view>

namespace verdantia {

// A forward declaration is enough, because the class only stores a pointer and never uses the
// node.
class Node;

// A passive store of settings. Setters neither check values nor tell anyone about a change, so
// code that has already read a setting keeps working with the old value.
class AppConfig {
public:
    // Null before the object is created and again after it is destroyed. Being inline, it is a
    // single variable shared by all files that include this header.
    static inline AppConfig* Singleton = nullptr;
    // Creates the object if there is none yet, so a read before the launch routine has run yields
    // the defaults below rather than failing.
    static AppConfig& Instance();

    // Registering in the constructor is what makes the next Instance call find the object. A
    // second object would take over the pointer, so obtain it through Instance.
    AppConfig() { Singleton = this; }
    // Clears the pointer so that Instance cannot return a destroyed object; a later call would
    // create a new one with default values.
    ~AppConfig() { Singleton = nullptr; }
    // A copy would not pass through the registering constructor, yet its destructor would clear
    // Singleton while the original still lives.
    AppConfig(const AppConfig&) = delete;
    AppConfig& operator=(const AppConfig&) = delete;

    int getGameID() const { return gameID; }
    // Until this is called, getGameID returns -1.
    void setGameID(int value) { gameID = value; }

    // Kinds of ads.
    bool getEnableQLMAds() const { return enableQLMAds; }
    // Like the other switches here, this only records the choice; it does not itself start or stop
    // any ads.
    void setEnableQLMAds(bool value) { enableQLMAds = value; }
    bool getEnableBannerAds() const { return enableBannerAds; }
    void setEnableBannerAds(bool value) { enableBannerAds = value; }
    bool getEnableInterstitialAds() const { return enableInterstitialAds; }
    void setEnableInterstitialAds(bool value) { enableInterstitialAds = value; }
    bool getEnableVideoAds() const { return enableVideoAds; }
    void setEnableVideoAds(bool value) { enableVideoAds = value; }
    bool getEnableTappxInterstitialAds() const { return enableTappxInterstitialAds; }
    // Independent of setEnableInterstitialAds: neither setter changes the other's flag, so code
    // that needs both must read both.
    void setEnableTappxInterstitialAds(bool value) { enableTappxInterstitialAds = value; }
    bool getEnablePollfish() const { return enablePollfish; }
    void setEnablePollfish(bool value) { enablePollfish = value; }
    bool getBannerAdOnBottom() const { return bannerAdOnBottom; }
    void setBannerAdOnBottom(bool value) { bannerAdOnBottom = value; }
    bool getLoadOnlyPortraitAdBanners() const { return loadOnlyPortraitAdBanners; }
    // Does not clear the landscape flag, which starts out true. To load portrait banners only, set
    // this to true and the landscape one to false; otherwise both are true.
    void setLoadOnlyPortraitAdBanners(bool value) { loadOnlyPortraitAdBanners = value; }
    bool getLoadOnlyLandscapeAdBanners() const { return loadOnlyLandscapeAdBanners; }
    void setLoadOnlyLandscapeAdBanners(bool value) { loadOnlyLandscapeAdBanners = value; }

    // Comma-separated network names, in the order in which they are tried.
    const std::string& getBannerAdProviders() const { return bannerAdProviders; }
    // Keeps the list as one string, without splitting it, trimming it or checking the names. The
    // text is copied, so the caller's buffer may go away after the call.
    void setBannerAdProviders(std::string_view value) { bannerAdProviders = value; }
    // Returns a reference to the stored string, not a copy. A later call of the setter changes
    // what it refers to, so copy it if the earlier value is still needed.
    const std::string& getInterstitialAdProviders() const { return interstitialAdProviders; }
    void setInterstitialAdProviders(std::string_view value) { interstitialAdProviders = value; }
    const std::string& getVideoAdProviders() const { return videoAdProviders; }
    void setVideoAdProviders(std::string_view value) { videoAdProviders = value; }

    // The networks' ids and options.
    const std::string& getTappxAppID() const { return tappxAppID; }
    void setTappxAppID(std::string_view value) { tappxAppID = value; }
    const std::string& getPollfishAppID() const { return pollfishAppID; }
    void setPollfishAppID(std::string_view value) { pollfishAppID = value; }
    const std::string& getVungleAppID() const { return vungleAppID; }
    void setVungleAppID(std::string_view value) { vungleAppID = value; }
    const std::string& getVungleDefaultPlacementID() const { return vungleDefaultPlacementID; }
    // The default and the interstitial placement are stored separately. Setting this one does not
    // fill in the other, whose getter stays empty until it is set itself.
    void setVungleDefaultPlacementID(std::string_view value) { vungleDefaultPlacementID = value; }
    const std::string& getVungleInterstitialPlacementID() const { return vungleInterstitialPlacementID; }
    void setVungleInterstitialPlacementID(std::string_view value) { vungleInterstitialPlacementID = value; }
    const std::string& getAmazonAdsAppID() const { return amazonAdsAppID; }
    void setAmazonAdsAppID(std::string_view value) { amazonAdsAppID = value; }
    const std::string& getAdMobAppID() const { return adMobAppID; }
    void setAdMobAppID(std::string_view value) { adMobAppID = value; }
    const std::string& getAdMobBannerUnitID() const { return adMobBannerUnitID; }
    // The app id and the ids of the banner, interstitial and rewarded video units are four
    // separate values; none is derived from another.
    void setAdMobBannerUnitID(std::string_view value) { adMobBannerUnitID = value; }
    const std::string& getAdMobInterstitialUnitID() const { return adMobInterstitialUnitID; }
    void setAdMobInterstitialUnitID(std::string_view value) { adMobInterstitialUnitID = value; }
    const std::string& getAdMobRewardedVideoUnitID() const { return adMobRewardedVideoUnitID; }
    void setAdMobRewardedVideoUnitID(std::string_view value) { adMobRewardedVideoUnitID = value; }
    const std::string& getRevMobMediaID() const { return revMobMediaID; }
    void setRevMobMediaID(std::string_view value) { revMobMediaID = value; }
    const std::string& getSamsungAdsID() const { return samsungAdsID; }
    void setSamsungAdsID(std::string_view value) { samsungAdsID = value; }
    const std::string& getAdColonyZoneID() const { return adColonyZoneID; }
    void setAdColonyZoneID(std::string_view value) { adColonyZoneID = value; }
    const std::string& getAdColonyInterstitialZoneID() const { return adColonyInterstitialZoneID; }
    // Separate from adColonyZoneID, with no fallback between the two in the getters.
    void setAdColonyInterstitialZoneID(std::string_view value) { adColonyInterstitialZoneID = value; }
    const std::string& getSupersonicAppID() const { return supersonicAppID; }
    void setSupersonicAppID(std::string_view value) { supersonicAppID = value; }
    int getAdMobFirstAdDelay() const { return adMobFirstAdDelay; }
    // Negative values are stored as given; the default is 0.
    void setAdMobFirstAdDelay(int value) { adMobFirstAdDelay = value; }
    int getAdMobRefreshRate() const { return adMobRefreshRate; }
    // The default is 60. Zero is stored like any other number and does not bring the default back.
    void setAdMobRefreshRate(int value) { adMobRefreshRate = value; }
    bool getAdMobTestMode() const { return adMobTestMode; }
    void setAdMobTestMode(bool value) { adMobTestMode = value; }
    Node* getAdParentNode() const { return adParentNode; }
    // The pointer is borrowed: this class neither keeps the node alive nor deletes it. Set it to
    // null or to another node before the node is destroyed, or the getter will return a dangling
    // pointer.
    void setAdParentNode(Node* value) { adParentNode = value; }

    // Features.
    bool getEnableSocialGaming() const { return enableSocialGaming; }
    void setEnableSocialGaming(bool value) { enableSocialGaming = value; }
    bool getEnableFacebook() const { return enableFacebook; }
    void setEnableFacebook(bool value) { enableFacebook = value; }
    bool getEnableRateAppByUser() const { return enableRateAppByUser; }
    void setEnableRateAppByUser(bool value) { enableRateAppByUser = value; }
    bool getEnablePushNotificationTypeBadge() const { return enablePushNotificationTypeBadge; }
    // The badge, sound and alert flags are independent, so any combination can be stored,
    // including none.
    void setEnablePushNotificationTypeBadge(bool value) { enablePushNotificationTypeBadge = value; }
    bool getEnablePushNotificationTypeSound() const { return enablePushNotificationTypeSound; }
    void setEnablePushNotificationTypeSound(bool value) { enablePushNotificationTypeSound = value; }
    bool getEnablePushNotificationTypeAlert() const { return enablePushNotificationTypeAlert; }
    void setEnablePushNotificationTypeAlert(bool value) { enablePushNotificationTypeAlert = value; }

private:
    // The initialisers from here on are the complete defaults, because the constructor sets no
    // fields. Give a new number, flag or pointer one too, or it will hold an indeterminate value
    // until its setter runs.
    int gameID = -1;
    bool enableQLMAds = false;
    bool enableBannerAds = false;
    bool enableInterstitialAds = false;
    bool enableVideoAds = false;
    bool enableTappxInterstitialAds = false;
    bool enablePollfish = false;
    bool bannerAdOnBottom = false;
    bool loadOnlyPortraitAdBanners = false;
    // The only ad switch that starts out true.
    bool loadOnlyLandscapeAdBanners = true;
    // This and the other strings start empty, so an empty result can mean that the setter was
    // never called.
    std::string bannerAdProviders;
    std::string interstitialAdProviders;
    std::string videoAdProviders;
    std::string tappxAppID;
    std::string pollfishAppID;
    std::string vungleAppID;
    std::string vungleDefaultPlacementID;
    std::string vungleInterstitialPlacementID;
    std::string amazonAdsAppID;
    std::string adMobAppID;
    std::string adMobBannerUnitID;
    std::string adMobInterstitialUnitID;
    std::string adMobRewardedVideoUnitID;
    std::string revMobMediaID;
    std::string samsungAdsID;
    std::string adColonyZoneID;
    std::string adColonyInterstitialZoneID;
    std::string supersonicAppID;
    int adMobFirstAdDelay = 0;
    int adMobRefreshRate = 60;
    // Off unless set, so a build that wants test mode must ask for it.
    bool adMobTestMode = false;
    // Null until a node is set, so readers must allow for that.
    Node* adParentNode = nullptr;
    // Unlike the other features, this one starts enabled; a build without it must switch it off
    // explicitly.
    bool enableSocialGaming = true;
    bool enableFacebook = false;
    bool enableRateAppByUser = false;
    bool enablePushNotificationTypeBadge = false;
    bool enablePushNotificationTypeSound = false;
    bool enablePushNotificationTypeAlert = false;
};

} // namespace verdantia
