#pragma once

#include "framework/ui/MessageWindowLayer.h"

namespace verdantia {

/// Asks a player who enjoys the game for five stars.
class RateGameLayer : public MessageWindowLayer {
public:
    void init() override;
    void OnShow() override;
    void MenuCallback(Node* sender) override;

private:
    void CreateMenuItems(MenuItems& items) override;
    void OnClose() override;
};

} // namespace verdantia
