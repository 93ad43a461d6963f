/// The notice that a game continued from a cloud save sits out the running war season.
#pragma once

#include "game/multiplayer/MultiplayerContentContainer.h"

namespace verdantia {

class MPWarningContentContainer : public MultiplayerContentContainer {
public:
    void Setup() override;
    using MultiplayerContentContainer::HandleTouch;
    void HandleTouch(ButtonTag tag, ScrollableContentItem* row) override;

protected:
    void CreateMenuItems(MenuItems& items, int z) override;
};

} // namespace verdantia
