/// A row of a scrolling list. It presses its own buttons and finds its tagged pictures for the list.
#pragma once

#include "engine/input/Listeners.h"
#include "framework/ui/MyMenuItem.h"

namespace verdantia {

class ScrollableContentContainer;

class ScrollableContentItem : public Node, public NodeBuilder {
public:
    ScrollableContentItem() : NodeBuilder(this) {}

    /// The row's extent along the list.
    virtual float GetItemSize() const = 0;

    /// True when the row takes the touch, so that it does not drag the list.
    virtual bool OnTouchBegan(const Touch& touch);
    virtual void OnTouchMoved(const Touch& touch);
    /// The tag of the button or picture that the touch chose, if any.
    virtual ButtonTag OnTouchEnded(const Touch& touch);
    /// The tag of the picture under a tap, if any.
    virtual ButtonTag HandleTouch(const Touch& touch);
    virtual void OnMenuItemStateChanged(MyMenuItem* /*button*/) {}

    /// Null for a row that is in no list.
    ScrollableContentContainer* GetContentContainer() const;

    /// Makes a standard button whose taps the list reports with this row.
    MyMenuItem* AddButton(ButtonTag tag, std::string_view caption, Vec2 position, const ButtonOptions& options = {});

private:
    bool IsHit(const Touch& touch, const Node* child) const;

    bool moved = false;
};

/// True for a visible sprite with a tag: what a list reports as a tapped picture.
bool IsTaggedPicture(const Node* node);
/// The node as a button if it is one that is enabled and held down, else null.
MyMenuItem* AsPressedButton(Node* node);

} // namespace verdantia
