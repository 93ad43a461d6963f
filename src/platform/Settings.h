/// What differs between installations: the score server, the store, links and ids. The defaults lead nowhere.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace verdantia::platform {

struct Settings {
    /// Scheme and host, without a trailing slash. Empty asks for the built-in score host.
    std::string serverUrl;
    /// Signs every request. Never log it.
    std::string serverSecret;

    /// Tells the store kind: see `GameManagerBase::GetAndroidPlatform`.
    std::string packageName = "com.quillmoor.verdantia";
    /// Goes into the saved digest of the war awards, so changing it voids those of existing saves.
    std::string awardsSalt = "q7Lm2Vx9Tb4Rk8W";

    std::string homePageUrl = "https://www.example.invalid/";
    std::string twitterPageUrl = "https://twitter.example.invalid/quillmoor";
    std::string facebookPageUrl = "https://facebook.example.invalid/quillmoor";
    std::string fanPageUrl = "https://facebook.example.invalid/verdantia";
    std::string shareLink = "https://www.example.invalid/verdantia";
    std::string supportAddress = "support@example.invalid";
    /// Where profile pictures come from; ends with a slash.
    std::string graphBaseUrl = "https://graph.example.invalid/";

    std::string ownStoreId = "invalid.example.verdantia";
    std::string storePublisherName;
    std::string samsungSellerId;
    std::string operaStoreHost = "opera.example.invalid";
    std::string operaVendorId;
    std::string amazonWebStoreHost = "amazon.example.invalid";
    /// The ids of the maker's games under "<store>.<game index>".
    std::map<std::string, std::string> storeIds;

    std::string vungleAppId;
    std::string vungleDefaultPlacementId;

    /// The id of one of the maker's games in one of `kStoreNames`. Index 0 is this game.
    std::string storeId(std::string_view store, int gameIndex) const;

    bool operator==(const Settings&) const = default;
};

/// "amazon_free" lists the free editions, which only that store keeps apart.
inline constexpr std::string_view kStoreNames[] = {"default", "amazon", "amazon_free", "samsung", "opera"};

} // namespace verdantia::platform
