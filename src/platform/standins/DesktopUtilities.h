/// The desktop's answers about the device, the app and dates.
#pragma once

#include "platform/Bridge.h"

namespace verdantia::platform {

/// With `repeatableIds`, new ids follow from the clock instead of being random.
void defineDesktopUtilities(Bridge& bridge, bool repeatableIds);

/// A random UUID in its text form. It does not disturb the game's random numbers.
std::string randomUuid();

} // namespace verdantia::platform
