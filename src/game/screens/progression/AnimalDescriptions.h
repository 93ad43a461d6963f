/// The encyclopedia's paragraph about each of the 63 animals.
#pragma once

#include "game/rules/Ids.h"

#include <string_view>

namespace verdantia {

/// Empty for an animal that does not exist.
std::string_view GetAnimalDescription(int plot, AnimalKind kind, int index);

} // namespace verdantia
