#pragma once

#include "framework/ui/MessageWindowLayer.h"

namespace verdantia {

/// Greets a new player before the tutorial, with a shortcut to the cloud where a saved zoo may be waiting.
class WelcomeToZooLayer : public MessageWindowLayer {
public:
    void init() override;
    void OnShow() override;
    void MenuCallback(Node* sender) override;

private:
    void CreateMenuItems(MenuItems& items) override;
    void ShowCloudIcon();
};

} // namespace verdantia
