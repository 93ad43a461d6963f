#pragma once

#include "framework/ui/MessageWindowLayer.h"

namespace verdantia {

/// Who made the game, with the icons of the maker's other games.
class CreditsLayer : public MessageWindowLayer {
public:
    void init() override;
    void OnShow() override;
    void MenuCallback(Node* sender) override;
};

} // namespace verdantia
