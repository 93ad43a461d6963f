#pragma once

#include "framework/ui/ScrollableContentContainer.h"

namespace verdantia {

/// The side strip's list of buttons. It hands its taps to the strip, which is its parent.
class SideHUDContentContainer : public ScrollableContentContainer {
public:
    void init() override;
    using ScrollableContentContainer::HandleTouch;
    void HandleTouch(ButtonTag id, ScrollableContentItem* item) override;
    float GetTouchMoveEpsilon() const override { return 24; }
    float GetSpaceSizeBetweenItems() const override { return Units(24); }

    /// Stacks the items from the top, closing any gap.
    void RepositionItems();
};

/// The panel at the zoo's right edge with the buttons of the side features. It grows and shrinks with them.
class SideHUDLayer : public Node {
public:
    void init() override;

    /// `id` is the tag of one of the four side features.
    void AddItem(ButtonTag id, bool focus);
    void RemoveItem(ButtonTag id);
    void RemoveAllItems();
    bool HasItem(ButtonTag id) const { return ItemsContainer->GetItemByTag(id) != nullptr; }
    bool HasAnyItem() const { return ItemsContainer->GetItemsCount() > 0; }
    void UpdateContainerSize();

    // These switch the buttons on and off; sliding the strip in and hiding it is the zoo's business.
    void Show() { ItemsContainer->Show(); }
    void Hide() { ItemsContainer->Hide(); }

    /// Opens the feature's screen, or the new-feature window while the feature is locked.
    void HandleTouch(ButtonTag id, ScrollableContentItem* item);

private:
    Sprite* TopSprite = nullptr;
    Sprite* ContentSprite = nullptr;
    Sprite* BottomSprite = nullptr;
    SideHUDContentContainer* ItemsContainer = nullptr;
};

} // namespace verdantia
