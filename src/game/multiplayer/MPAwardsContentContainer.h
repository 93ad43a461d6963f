/// The trophies and medals that the player has won in the wars.
#pragma once

#include "game/multiplayer/MultiplayerContentContainer.h"

namespace verdantia {

class MPAwardsContentContainer : public MultiplayerContentContainer {
public:
    /// Builds the content, the first time after the window has opened.
    void Show() override;

private:
    void CreateAwards();
};

} // namespace verdantia
