/// The scenes that the game manager can run.
#pragma once

namespace verdantia {

enum class SceneId { Loading = 0, Menu = 1, Game = 2 };

} // namespace verdantia
