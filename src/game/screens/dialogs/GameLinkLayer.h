#pragma once

#include "framework/ui/MessageWindowLayer.h"

namespace verdantia {

/// Presents one of the maker's other games, with a button to its store page.
class GameLinkLayer : public MessageWindowLayer {
public:
    void init() override;
    void OnShow() override;
    void MenuCallback(Node* sender) override;

    /// Call before opening the window.
    void SetupForGame(PromotedGame presented) { game = presented; }

private:
    void CreateMenuItems(MenuItems& items) override;

    PromotedGame game = PromotedGame::Orchard;
};

} // namespace verdantia
