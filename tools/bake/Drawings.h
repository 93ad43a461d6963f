/// Turns a sheet or a puppet into pictures.
#pragma once

#include "bake/Baked.h"
#include "bake/Library.h"

namespace verdantia::bake {

Baked bakeSheet(const Library& library, const Source& sheet);

/// Crops each limb and works out its rig from the pivot.
Baked bakePuppet(const Library& library, const Source& puppet);

} // namespace verdantia::bake
