/// The entry points through which the platform side reports its ad networks' events.
#pragma once

#include "platform/Bridge.h"

namespace verdantia {

void PublishAdEntryPoints(platform::Bridge& bridge);

} // namespace verdantia
