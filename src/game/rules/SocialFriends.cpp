/*
 * Keeps the list of added friends and passes it to a visitor as a count followed by numbered keys.
 * Production rises by 2 percent for each entry, so a repeated id would pay twice; adding skips ids
 * already listed, and DropEmptyAndRepeatedFriendIds cleans a list that came in by another way.
 */
#include "game/rules/SocialFriends.h"

#include "game/rules/FieldVisitor.h"

#include <fmt/core.h>

#include <algorithm>

namespace verdantia {

void SocialFriends::VisitFields(FieldVisitor& visit) {
    // As many as the social network allows; a damaged count must not make the load read billions of keys.
    constexpr int kMaxFriends = 5000;

    // Starts as the present size, for a visitor that only reads it. If the visitor changes it, the
    // resize makes room for that many ids before they are visited.
    int count = GetPlayWithFriendsAddedCount();
    visit("FBAddedFriendsCount", count, {.range = {0, kMaxFriends}, .kept = true});
    FBAddedFriendsIds.resize(count);
    // The keys count from 1 and the vector from 0, so the first id is under "FBAddedFriendsId1".
    for (int i = 0; i < count; ++i)
        visit(fmt::format("FBAddedFriendsId{}", i + 1), FBAddedFriendsIds[i], {.kept = true});

    visit("UpdateFBFriendsProfilePicturesCache", UpdateFBFriendsProfilePicturesCache, {.absent = true, .kept = true});
    visit("UpdateFBFriendsProfilePicturesCacheTimestamp", UpdateFBFriendsProfilePicturesCacheTimestamp, {.kept = true});
    visit("UpdateFBWarProfilePicturesCache", UpdateFBWarProfilePicturesCache, {.absent = true, .kept = true});
    visit("UpdateFBWarProfilePicturesCacheTimestamp", UpdateFBWarProfilePicturesCacheTimestamp, {.kept = true});
}

bool SocialFriends::IsUserOnAddedPlayWithFriendsList(const std::string& socialId) const {
    return std::ranges::find(FBAddedFriendsIds, socialId) != FBAddedFriendsIds.end();
}

void SocialFriends::UpdatePlayWithFriendsAddedList(const std::vector<std::string>& socialIds) {
    for (const std::string& socialId : socialIds) {
        // The list grows as the loop runs, so an id that occurs twice in `socialIds` is still
        // added once.
        if (!IsUserOnAddedPlayWithFriendsList(socialId)) FBAddedFriendsIds.push_back(socialId);
    }
}

bool SocialFriends::DropEmptyAndRepeatedFriendIds() {
    const size_t count = FBAddedFriendsIds.size();
    std::vector<std::string> ids = std::move(FBAddedFriendsIds);
    // The list must be empty before the loop, because the membership test looks at the list being
    // rebuilt. The first of each id stays, in order: "a", "", "b", "a" becomes "a", "b", and the
    // result is true.
    FBAddedFriendsIds.clear();
    for (std::string& id : ids) {
        if (!id.empty() && !IsUserOnAddedPlayWithFriendsList(id)) FBAddedFriendsIds.push_back(std::move(id));
    }
    return FBAddedFriendsIds.size() != count;
}

} // namespace verdantia
