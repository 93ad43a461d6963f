/// The entry points through which the platform side reports the social network's results.
#pragma once

#include "platform/Bridge.h"

namespace verdantia {

void PublishFacebookEntryPoints(platform::Bridge& bridge);

} // namespace verdantia
