/// Imitates the trip out of the app that a link, a games-service screen or a sign-in makes on a phone.
#pragma once

#include <functional>

namespace verdantia::platform {

/// In a later frame, sends the game to the background and straight back. Rewards and the end of outside tasks wait for
/// that pair. `whileAway` runs between the two.
void visitOutside(std::function<void()> whileAway = {});

} // namespace verdantia::platform
