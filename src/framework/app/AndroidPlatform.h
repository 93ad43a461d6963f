#pragma once

namespace verdantia {

/// The store the app was installed from. Ads, cloud saves, the games service and store links depend on it.
enum class AndroidPlatform { Unknown = 0, Default = 1, Amazon = 2, Samsung = 3, Opera = 4 };

} // namespace verdantia
