/// Says that a purchase needs more gems, and leads to the free ones.
#pragma once

#include "framework/ui/MessageWindowLayer.h"

namespace verdantia {

class NotEnoughGemsLayer : public MessageWindowLayer {
public:
    void init() override;
    void OnShow() override;
    void MenuCallback(Node* sender) override;

private:
    void CreateMenuItems(MenuItems& items) override;
};

} // namespace verdantia
