#pragma once

#include "framework/ui/MessageWindowLayer.h"

namespace verdantia {

/// Asks before the whole game is started over.
class ResetLayer : public MessageWindowLayer {
public:
    void init() override;
    void OnShow() override;
    void MenuCallback(Node* sender) override;

private:
    void CreateMenuItems(MenuItems& items) override;
};

} // namespace verdantia
