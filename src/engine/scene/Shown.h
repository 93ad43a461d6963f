#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace verdantia {

/// Visits, back to front, each node from `root` down that would leave a mark on the screen, with the part of its box
/// that is neither clipped away nor off the screen.
void forEachShown(Node& root, const std::function<void(Node& node, const Rect& shownBox)>& visit);

} // namespace verdantia
