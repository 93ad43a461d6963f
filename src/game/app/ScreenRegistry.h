/// The list of the game's screens.
#pragma once

namespace verdantia {

class MenuScene;

/// Builds every screen once and adds it to the scene under its id.
void RegisterScreens(MenuScene& scene);

} // namespace verdantia
