/// The table of what a war season pays for each finishing position.
#pragma once

#include "game/multiplayer/MultiplayerContentContainer.h"

namespace verdantia {

class MPWarRewardsContentContainer : public MultiplayerContentContainer {
public:
    void init() override;
    void Setup() override;
    float GetLayerSize() const override;

private:
    void CreateRow(int group, Vec2 centre);
};

} // namespace verdantia
