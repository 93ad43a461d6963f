/// The list of what earns war points.
#pragma once

#include "game/multiplayer/MultiplayerContentContainer.h"

namespace verdantia {

class MPHelpContentContainer : public MultiplayerContentContainer {
public:
    void init() override;
    void Setup() override;
    float GetLayerSize() const override;
};

} // namespace verdantia
