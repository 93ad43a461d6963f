/// Shows the wildlife tokens that a release has paid.
#pragma once

#include "framework/ui/MessageWindowLayer.h"

namespace verdantia {

class ReleaseAnimalsResultsLayer : public MessageWindowLayer {
public:
    void OnShow() override;
    void MenuCallback(Node* sender) override;

private:
    void CreateMenuItems(MenuItems& items) override;
};

} // namespace verdantia
