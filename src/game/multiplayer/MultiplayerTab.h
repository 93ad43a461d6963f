/// The tabs of the multiplayer window, which the zoo names when it opens the window on one.
#pragma once

namespace verdantia {

enum class MultiplayerTab { War, CampWar, WarRewards, Social, Awards, Settings, Info, Warning };

} // namespace verdantia
