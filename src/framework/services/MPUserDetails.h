/// One row of the war leaderboard.
#pragma once

#include <string>
#include <utility>

namespace verdantia {

/// The "os" code of the protocol. The first two are the iOS camp, the last two the Android camp.
enum class MPPlatform { Unknown = -1, Ios = 0, Mac = 1, Amazon = 2, Android = 3 };

struct MPUserDetails {
    MPUserDetails() = default;
    MPUserDetails(std::string name, std::string fbUserId, int score, MPPlatform platform, int avatarId)
        : name(std::move(name)), fbUserId(std::move(fbUserId)), score(score), avatarId(avatarId), platform(platform) {}

    bool isMe = false;
    std::string name;
    std::string fbUserId; ///< Empty, or safe to use in a file name and an address.
    int score = 0;
    int avatarId = 0; ///< As the server sent it: not always one that exists.
    int position = 0; ///< From 1.
    MPPlatform platform = MPPlatform::Unknown;
};

} // namespace verdantia
