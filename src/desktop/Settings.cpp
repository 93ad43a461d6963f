/*
 * Gathers the settings from a TOML file, the environment and the command line, in that order, so
 * that a later source overrides an earlier one. Entries of the file and of the command line both
 * go through assign, which looks up the key, checks the value against the key's rule and stores
 * it. Whatever does not fit ends the loading with a SettingsError. The last steps even out the
 * addresses and check settings that depend on each other, so they must follow all the sources.
 */
#include "desktop/Settings.h"

#include "platform/FormText.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace verdantia {

namespace {

using platform::Settings;

/// What a key accepts, and how to say so when a value does not fit.
struct Rule {
    // A plain function pointer, so a rule can be a constant, and a lambda used here cannot capture
    // anything.
    bool (*accepts)(std::string_view value);
    std::string_view expectation;
};

// Refuses blanks and control characters, and accepts an empty text. The parameter is unsigned on
// purpose: as negative chars, the bytes of UTF-8 letters would count as below a blank and be
// refused.
bool isOneWord(std::string_view value) {
    return std::none_of(value.begin(), value.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool isWebAddress(std::string_view value) {
    return (value.starts_with("http://") || value.starts_with("https://")) && isOneWord(value) &&
           !platform::hostOf(value).empty();
}

constexpr Rule kAnyText{[](std::string_view) { return true; }, "a text"};
// Unlike kName, this accepts an empty text, so such a setting can be cleared.
constexpr Rule kId{isOneWord, "a text without blanks"};
constexpr Rule kName{[](std::string_view value) { return !value.empty() && isOneWord(value); },
                     "a text without blanks, and not empty"};
constexpr Rule kLink{[](std::string_view value) { return value.empty() || isWebAddress(value); },
                     "an http or https address"};
// loadSettings trims or adds a slash at the end of these addresses, which would land in the query
// or fragment if one were allowed.
constexpr Rule kBaseAddress{[](std::string_view value) {
                                return value.empty() ||
                                       (isWebAddress(value) && value.find_first_of("?#") == std::string_view::npos);
                            },
                            "an http or https address without a query"};
constexpr Rule kMailAddress{
    [](std::string_view value) { return value.empty() || (isOneWord(value) && platform::contains(value, "@")); },
    "an e-mail address"};

// Ties a dotted key to the member that it fills and to the rule for its value.
struct Key {
    std::string_view name;
    std::string Settings::*field;
    Rule rule;
};

// A new text setting needs only its member and a row here; the file and --set then both accept it.
constexpr Key kKeys[] = {
    {"server.url", &Settings::serverUrl, kBaseAddress},
    {"server.secret", &Settings::serverSecret, kAnyText},
    {"app.package_name", &Settings::packageName, kName},
    {"app.awards_salt", &Settings::awardsSalt, kName},
    {"links.home_page", &Settings::homePageUrl, kLink},
    {"links.twitter_page", &Settings::twitterPageUrl, kLink},
    {"links.facebook_page", &Settings::facebookPageUrl, kLink},
    {"links.fan_page", &Settings::fanPageUrl, kLink},
    {"links.share", &Settings::shareLink, kLink},
    {"links.support_address", &Settings::supportAddress, kMailAddress},
    {"social.picture_host", &Settings::graphBaseUrl, kBaseAddress},
    {"store.own_id", &Settings::ownStoreId, kId},
    {"store.publisher_name", &Settings::storePublisherName, kAnyText},
    {"store.samsung_seller_id", &Settings::samsungSellerId, kId},
    {"store.opera_host", &Settings::operaStoreHost, kId},
    {"store.opera_vendor_id", &Settings::operaVendorId, kId},
    {"store.amazon_web_host", &Settings::amazonWebStoreHost, kId},
    {"ads.vungle_app_id", &Settings::vungleAppId, kId},
    {"ads.vungle_default_placement_id", &Settings::vungleDefaultPlacementId, kId},
};

constexpr std::string_view kStoreIdsPrefix = "store_ids.";
// Inclusive: the indices run from 0 to 16.
constexpr int kLastGameIndex = 16;

// Compares the key with each one that may exist, so only the exact spelling counts. For a known
// store an index of 7 or 16 is accepted, and 07 or 17 is not.
bool isStoreIdKey(std::string_view key) {
    for (std::string_view store : platform::kStoreNames)
        for (int index = 0; index <= kLastGameIndex; ++index)
            if (key == fmt::format("{}{}.{}", kStoreIdsPrefix, store, index)) return true;
    return false;
}

/// A value that is not a text is passed as nothing.
void assign(Settings& settings, std::string_view key, std::optional<std::string_view> value) {
    const Key* known = std::find_if(std::begin(kKeys), std::end(kKeys), [key](const Key& k) { return k.name == key; });
    const bool storeId = known == std::end(kKeys);
    // The name is checked before the value, so a misspelt key is reported as unknown even when its
    // value is no text either.
    if (storeId && !isStoreIdKey(key)) throw SettingsError(fmt::format("unknown setting \"{}\"", key));
    if (!value) throw SettingsError(fmt::format("setting \"{}\" must be a text in quotes", key));

    const Rule& rule = storeId ? kId : known->rule;
    // The message names the key and the expectation but leaves out the value.
    if (!rule.accepts(*value)) throw SettingsError(fmt::format("setting \"{}\" must be {}", key, rule.expectation));
    (storeId ? settings.storeIds[std::string(key.substr(kStoreIdsPrefix.size()))] : settings.*known->field) = *value;
}

// Joins the names of nested tables with dots, so url inside [server] becomes "server.url", the
// same form that --set uses. Values are taken without conversion: a number or a list reaches
// assign as nothing and is refused there.
void assignTable(Settings& settings, const toml::table& table, const std::string& prefix) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        if (const toml::table* section = node.as_table())
            assignTable(settings, *section, key + ".");
        else
            assign(settings, key, node.value_exact<std::string_view>());
    }
}

void readFile(Settings& settings, const std::string& file) {
    std::error_code error;
    // A missing file is no error, and the settings stay as they were. A folder, or a path whose
    // status cannot be read, is refused. The error code is passed only to keep status from
    // throwing.
    const std::filesystem::file_type type = std::filesystem::status(file, error).type();
    if (type == std::filesystem::file_type::not_found) return;
    if (type != std::filesystem::file_type::regular) throw SettingsError(fmt::format("{}: cannot be read", file));

    try {
        assignTable(settings, toml::parse_file(file), "");
    } catch (const toml::parse_error& failure) {
        // The parser's own description quotes the file, and the line may be the secret's.
        const auto line = failure.source().begin.line;
        // The parser counts lines from 1, so 0 means that the failure has no place in the text.
        throw SettingsError(line > 0 ? fmt::format("{}: line {} is not valid TOML", file, line)
                                     : fmt::format("{}: cannot be read", file));
    } catch (const SettingsError& failure) {
        // assign does not know where a value came from, so the file's name is added here.
        throw SettingsError(fmt::format("{}: {}", file, failure.what()));
    }
}

// A variable that is unset and one that is empty give the same result.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The game's folder in an XDG base directory. A relative path in the variable is invalid and ignored.
std::string xdgFolder(const char* variable, std::string_view underHome) {
    // With the variable set to /data this gives /data/verdantia. Otherwise a HOME of /home/user
    // and ".config" give /home/user/.config/verdantia, and without HOME the path starts at the
    // current folder.
    const std::string base = environment(variable);
    if (base.starts_with('/')) return base + "/verdantia";
    const std::string home = environment("HOME");
    return fmt::format("{}/{}/verdantia", home.empty() ? "." : home, underHome);
}

} // namespace

Settings loadSettings(const SettingsSources& sources) {
    Settings settings;
    if (!sources.file.empty()) readFile(settings, sources.file);
    if (sources.environment) {
        // An empty variable does not erase a secret that the file has set.
        if (const std::string secret = environment("VERDANTIA_SERVER_SECRET"); !secret.empty())
            settings.serverSecret = secret;
    }
    // Applied in the order given, so the last of several values for one key wins.
    for (const std::string& text : sources.overrides) {
        const std::optional<platform::Item> item = platform::parseItem(text);
        if (!item) throw SettingsError(fmt::format("--set {}: expected KEY=VALUE", text));
        assign(settings, item->key, item->value);
    }

    while (settings.serverUrl.ends_with('/')) settings.serverUrl.pop_back();
    // An address left empty stays empty; a slash alone would make it look as if it had been set.
    if (!settings.graphBaseUrl.empty() && !settings.graphBaseUrl.ends_with('/')) settings.graphBaseUrl += '/';
    // Checked only now because the address and its secret may come from different sources.
    if (!settings.serverUrl.empty() && settings.serverSecret.empty())
        throw SettingsError("setting \"server.url\" needs \"server.secret\" or VERDANTIA_SERVER_SECRET");
    return settings;
}

// Only builds the path. Nothing here checks that the file exists, and loadSettings accepts one
// that does not.
std::string defaultSettingsFile() {
    return xdgFolder("XDG_CONFIG_HOME", ".config") + "/settings.toml";
}

std::string defaultDataFolder() {
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

} // namespace verdantia
