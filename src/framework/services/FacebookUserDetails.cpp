/*
 * Turns the platform side's comma-separated text into a user record and filters social ids. Parse
 * passes the id through SafeSocialId, so a record it makes holds either an acceptable id or an
 * empty one.
 */
#include "framework/services/FacebookUserDetails.h"

#include "framework/services/FacebookManager.h"
#include "platform/FormText.h"

namespace verdantia {

namespace {

constexpr std::size_t kLongestSocialId = 64;
constexpr std::string_view kSocialIdCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";

} // namespace

std::string SafeSocialId(std::string_view id) {
    const bool safe =
        id.size() <= kLongestSocialId && id.find_first_not_of(kSocialIdCharacters) == std::string_view::npos;
    return safe ? std::string(id) : std::string();
}

FacebookUserDetails FacebookUserDetails::Parse(std::string_view text) {
    FacebookUserDetails user;
    // Pieces that do not parse and unknown keys are skipped, and a missing key keeps the field's
    // default. If a key is repeated, the last usable value wins.
    for (std::string_view piece : platform::split(text, ',')) {
        const std::optional<platform::Item> item = platform::parseItem(piece);
        if (!item) continue;
        const auto [key, value] = *item;
        if (key == "id") user.id = SafeSocialId(value);
        if (key == "name") user.name = value;
        if (key == "first_name") user.firstName = value;
        if (key == "last_name") user.lastName = value;
        if (key == "gender" && value == "male") user.gender = Gender::Male;
        if (key == "gender" && value == "female") user.gender = Gender::Female;
        // Only the exact text "true" counts.
        if (key == "installed") user.installed = value == "true";
    }
    return user;
}

std::string FacebookUserDetails::GetPictureURL(int size) const {
    return FacebookManager::GetPictureURL(id, size);
}

} // namespace verdantia
