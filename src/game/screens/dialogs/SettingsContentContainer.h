#pragma once

#include "framework/ui/MenuContentContainer.h"

namespace verdantia {

/// The settings list: two rows that scroll sideways, filled column by column.
class SettingsContentContainer : public MenuContentContainer {
public:
    void AddItem(const Ref<ScrollableContentItem>& row) override;
    float GetSpaceSizeBetweenItems() const override { return Units(60); }
    float GetLayerSize() const override;

private:
    int GetColumnCount() const { return (GetItemsCount() + 1) / 2; }
};

} // namespace verdantia
