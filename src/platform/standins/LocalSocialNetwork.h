/// Stands in for the social network's client: one local profile with no friends, whose log-in is remembered.
#pragma once

#include "platform/Bridge.h"

namespace verdantia {
class SavedValues;
}

namespace verdantia::platform {

/// `accounts` must outlive every call.
void defineLocalSocialNetwork(Bridge& bridge, SavedValues& accounts);

} // namespace verdantia::platform
