/// Invites a player who took no part in the last war season to join the new one.
#pragma once

#include "framework/ui/MessageWindowLayer.h"

namespace verdantia {

class WarSeasonMissedLayer : public MessageWindowLayer {
public:
    void OnShow() override;
    void MenuCallback(Node* sender) override;

protected:
    void CreateMenuItems(MenuItems& items) override;
};

} // namespace verdantia
