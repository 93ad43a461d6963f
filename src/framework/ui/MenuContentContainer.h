/// The list of a tabbed window, to which it hands every tap.
#pragma once

#include "framework/ui/ScrollableContentContainer.h"

namespace verdantia {

class MenuContentContainer : public ScrollableContentContainer {
public:
    using ScrollableContentContainer::HandleTouch;
    void HandleTouch(ButtonTag tag, ScrollableContentItem* row) override;
    void OnMenuItemTouched() override;

    float GetTouchMoveEpsilon() const override { return 24; }
    float GetSpaceSizeBetweenItems() const override { return Units(36); }
    bool AllowSwipeTouch() const override;

protected:
    int GetMenuItemsZOrder() const override { return kButtonsZ; }
};

} // namespace verdantia
