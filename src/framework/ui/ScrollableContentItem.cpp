/*
 * Handles a touch inside one row on behalf of the list that holds it. The row presses and releases
 * its own buttons but reports nothing itself: it returns a tag, and the list passes that on
 * together with the row. Hit tests are left to the list, which knows how far the content has
 * scrolled.
 */
#include "framework/ui/ScrollableContentItem.h"

#include "framework/ui/ScrollableContentContainer.h"

namespace verdantia {

bool ScrollableContentItem::OnTouchBegan(const Touch& touch) {
    moved = false;
    for (const Ref<Node>& child : children()) {
        // Pictures are passed over so that the list can be dragged by them.
        if (TagOf(child) == ButtonTag::None || !child->isVisible() || IsTaggedPicture(child)) continue;
        if (!IsHit(touch, child)) continue;

        auto* button = dynamic_cast<MyMenuItem*>(child.get());
        // A tagged child that is neither picture nor button takes the touch without being pressed,
        // which keeps the list from being dragged by it.
        if (!button) return true;
        if (!button->isEnabled()) continue;

        button->select();
        OnMenuItemStateChanged(button);
        // The list can't be null here, since IsHit is true only for a row that is in one.
        GetContentContainer()->OnMenuItemTouched();
        return true;
    }
    return false;
}

void ScrollableContentItem::OnTouchMoved(const Touch& touch) {
    moved = true;
    for (const Ref<Node>& child : heldChildren()) {
        MyMenuItem* button = AsPressedButton(child);
        if (!button || IsHit(touch, button)) continue;
        button->unselect();
        OnMenuItemStateChanged(button);
    }
}

ButtonTag ScrollableContentItem::OnTouchEnded(const Touch& touch) {
    const bool tapped = !moved || GetContentContainer()->IsWithinTapDistance(touch);
    for (const Ref<Node>& child : children()) {
        if (!IsHit(touch, child)) continue;
        // A picture counts only for a short travel, while a button that is still pressed counts
        // however far the finger went within it.
        if (tapped && IsTaggedPicture(child)) return TagOf(child);

        if (MyMenuItem* button = AsPressedButton(child)) {
            button->unselect();
            OnMenuItemStateChanged(button);
            return TagOf(button);
        }
    }
    return ButtonTag::None;
}

// Needed when the list was tracking a drag: then OnTouchEnded isn't called on the rows, and a
// short drag finds its picture here.
ButtonTag ScrollableContentItem::HandleTouch(const Touch& touch) {
    for (const Ref<Node>& child : children()) {
        if (IsTaggedPicture(child) && IsHit(touch, child)) return TagOf(child);
    }
    return ButtonTag::None;
}

ScrollableContentContainer* ScrollableContentItem::GetContentContainer() const {
    // Rows stand in the list's content node, so the list is the grandparent. Any other grandparent
    // gives null.
    return parent() ? dynamic_cast<ScrollableContentContainer*>(parent()->parent()) : nullptr;
}

MyMenuItem* ScrollableContentItem::AddButton(ButtonTag tag, std::string_view caption, Vec2 position,
                                             const ButtonOptions& options) {
    return Add(MakeButton(tag, caption, position, options), kTextZ);
}

bool ScrollableContentItem::IsHit(const Touch& touch, const Node* child) const {
    const ScrollableContentContainer* list = GetContentContainer();
    return list && list->IsPointInNode(touch.location, child, false);
}

bool IsTaggedPicture(const Node* node) {
    return TagOf(node) != ButtonTag::None && node->isVisible() && dynamic_cast<const Sprite*>(node);
}

MyMenuItem* AsPressedButton(Node* node) {
    auto* button = dynamic_cast<MyMenuItem*>(node);
    return button && button->isEnabled() && button->isSelected() ? button : nullptr;
}

} // namespace verdantia
