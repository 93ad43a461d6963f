#pragma once

#include "game/rules/FieldStorage.h"

/// Saves and loads lists of fields through the game manager's user store, the local one or the cloud's.

namespace verdantia {

void SaveFields(bool cloud, const FieldList& fields);
void LoadFields(bool cloud, const FieldList& fields);

} // namespace verdantia
