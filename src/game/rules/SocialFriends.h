#pragma once

#include <string>
#include <vector>

namespace verdantia {

class FieldVisitor;

/// The social-network friends who raise production, and when the cached profile pictures are due for a new download.
class SocialFriends {
public:
    void VisitFields(FieldVisitor& visit);

    int GetPlayWithFriendsAddedCount() const { return static_cast<int>(FBAddedFriendsIds.size()); }
    /// In percent.
    int GetPlayWithFriendsProductionBonus() const { return 2 * GetPlayWithFriendsAddedCount(); }
    bool IsUserOnAddedPlayWithFriendsList(const std::string& socialId) const;
    /// Appends the ids that are not on the list yet.
    void UpdatePlayWithFriendsAddedList(const std::vector<std::string>& socialIds);
    /// Drops the ids that are empty or on the list already, as play never leaves them. True when there were any.
    bool DropEmptyAndRepeatedFriendIds();

    std::vector<std::string> FBAddedFriendsIds;

    bool UpdateFBFriendsProfilePicturesCache = true;
    double UpdateFBFriendsProfilePicturesCacheTimestamp = 0;
    bool UpdateFBWarProfilePicturesCache = true;
    double UpdateFBWarProfilePicturesCacheTimestamp = 0;
};

} // namespace verdantia
