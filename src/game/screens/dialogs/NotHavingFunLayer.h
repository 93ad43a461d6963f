#pragma once

#include "framework/ui/MessageWindowLayer.h"

namespace verdantia {

/// Asks a player who does not enjoy the game to write and say why.
class NotHavingFunLayer : public MessageWindowLayer {
public:
    void init() override;
    void OnShow() override;
    void MenuCallback(Node* sender) override;

private:
    void CreateMenuItems(MenuItems& items) override;
    void OnClose() override;
};

} // namespace verdantia
