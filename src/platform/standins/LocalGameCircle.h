/// Stands in for the Amazon store's games service and cloud save.
#pragma once

#include "platform/Bridge.h"

namespace verdantia {
class SavedValues;
}

namespace verdantia::platform {

class CloudFile;

/// `accounts`, which remembers the sign-in, and `cloud` must outlive every call.
void defineLocalGameCircle(Bridge& bridge, SavedValues& accounts, CloudFile& cloud);

} // namespace verdantia::platform
