/// How a share ended, as the screens are told.
#pragma once

namespace verdantia {

enum class ShareResult {
    Shared = 0,
    Cancelled = 1,
    Failed = 2,
    AppMissing = 3,  ///< The social network's app is not installed.
    NotLoggedIn = 4, ///< The player is not logged in to the social network.
};

} // namespace verdantia
