/// The kind of system that the game takes itself to be on.
#pragma once

namespace verdantia::platform {

enum class TargetPlatform { Windows, Linux, MacOS, Android, IPhone, IPad };

} // namespace verdantia::platform
