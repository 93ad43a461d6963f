/// Asks before an upgrade takes more than half of the player's wildlife tokens.
#pragma once

#include "framework/ui/MessageWindowLayer.h"

namespace verdantia {

class ConfirmTokenUpgradeLayer : public MessageWindowLayer {
public:
    void init() override;
    void OnShow() override;
    void MenuCallback(Node* sender) override;

private:
    void CreateMenuItems(MenuItems& items) override;
};

} // namespace verdantia
