/// Lists the achievements and pays the gems for their completed steps.
#pragma once

#include "framework/ui/SharedMenuLayer.h"

namespace verdantia {

class AchievementsLayer : public SharedMenuLayer {
public:
    void init() override;
    void OnShow() override;
    void HandleTouch(ButtonTag tag, ScrollableContentItem* row) override;

private:
    MenuContentContainer* rows = nullptr;
};

} // namespace verdantia
