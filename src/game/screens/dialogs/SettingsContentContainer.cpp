/*
 * Places items in pairs, upper then lower, and sums the column widths to size the scrolled layer.
 */
#include "game/screens/dialogs/SettingsContentContainer.h"

namespace verdantia {

void SettingsContentContainer::AddItem(const Ref<ScrollableContentItem>& row) {
    MenuContentContainer::AddItem(row);
    const float columnWidth = GetSpaceSizeBetweenItems() + row->GetItemSize();
    // The count already includes this row: the fifth item is odd, so it goes in the upper row of
    // column 3, its centre 2.5 column widths from the left.
    const bool upper = GetItemsCount() % 2 == 1;
    row->setPosition({clipRegion().x + columnWidth * (static_cast<float>(GetColumnCount()) - 0.5f),
                      clipRegion().centre().y + Units(upper ? 210 : -150)});
}

float SettingsContentContainer::GetLayerSize() const {
    float size = 0;
    for (int index = 0; index < GetColumnCount(); ++index) {
        size += GetSpaceSizeBetweenItems() + GetItem(index)->GetItemSize();
    }
    return size;
}

} // namespace verdantia
