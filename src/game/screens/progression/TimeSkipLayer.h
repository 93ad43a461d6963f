/// Sells hours or days of the zoo's production for gems.
#pragma once

#include "framework/ui/SharedMenuLayer.h"

namespace verdantia {

class TimeSkipLayer : public SharedMenuLayer {
public:
    void init() override;
    void OnShow() override;
    void HandleTouch(ButtonTag tag, ScrollableContentItem* row) override;

private:
    MenuContentContainer* cards = nullptr;
};

} // namespace verdantia
