#pragma once

#include "framework/ui/MessageWindowLayer.h"

namespace verdantia {

/// Sends the player to the store once the score server has found this version too old.
class UpdateGameWarningLayer : public MessageWindowLayer {
public:
    void init() override;
    void OnShow() override;
    void MenuCallback(Node* sender) override;

private:
    void CreateMenuItems(MenuItems& items) override;
};

} // namespace verdantia
