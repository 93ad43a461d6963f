/// The store the app was installed from. Ads, cloud saves, the games service and store links depend on it.
#pragma once

namespace verdantia {

enum class AndroidPlatform { Unknown = 0, Default = 1, Amazon = 2, Samsung = 3, Opera = 4 };

} // namespace verdantia
