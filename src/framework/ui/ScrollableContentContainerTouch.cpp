/*
 * Routes each touch on the list to one outcome: pressing a button, dragging the content, or
 * tapping a picture. OnTouchBegan offers the touch to the buttons and rows first and starts a drag
 * only when none takes it. Later moves and the end go to the drag or to the children, depending on
 * `tracking`. A tag found on the way passes through Report or straight to the abstract
 * HandleTouch, and the search stops there.
 */
#include "framework/ui/ScrollableContentContainer.h"

namespace verdantia {

namespace {

ScrollableContentItem* AsRow(const Ref<Node>& node) {
    return dynamic_cast<ScrollableContentItem*>(node.get());
}

} // namespace

// A touch that neither presses nor drags is still accepted, because OnTouchEnded may find a tagged
// picture under it. While one drag is tracked, a further touch is refused, so it can't replace the
// drag's start values.
bool ScrollableContentContainer::OnTouchBegan(const Touch& touch) {
    if (locked || !IsInView(touch.location)) return false;
    moved = false;
    if (tracking) return false;

    if (!OnTouchBeganForChildren(touch) && AllowSwipeTouch() && GetExcess() > 0) {
        tracking = true;
        dragTime = 0;
        restTime = 0;
        dragStartScroll = GetScroll();
    }
    return true;
}

void ScrollableContentContainer::OnTouchMoved(const Touch& touch) {
    moved = true;
    if (!tracking) {
        OnTouchMovedForChildren(touch);
        return;
    }
    restTime = 0;
    const float dragged = AlongAxis(touch.location - touch.startLocation);
    // The scroll is worked out from the drag's start, not from the last move, so overshoot isn't
    // stored up. With a start of 0 and an upper bound of 40, a finger at 60 gives 40, and back at
    // 30 it gives 30.
    SetScroll(GetScrollRange(GetLayerMaxOutDist()).Clamp(dragStartScroll + dragged));
}

void ScrollableContentContainer::OnTouchEnded(const Touch& touch) {
    if (tracking) {
        // Resting counts twice, so a finger that stops before it lifts throws the content less far.
        const float time = dragTime + restTime;
        // A drag of 120 with 0.3 s of dragging and 0.1 s of rest gives 120 / 0.4 = 300, not 400.
        // The test for zero time avoids a division by zero.
        velocity = time > 0 ? AlongAxis(touch.location - touch.startLocation) / time : 0;
        tracking = false;
    } else if (OnTouchEndedForChildren(touch)) {
        return;
    }
    // A short drag ends up here too, so pictures can be tapped on a list that scrolls. With an
    // epsilon of 10, a travel of 6 across and 7 down is about 9.2 and counts as a tap.
    if (!moved || IsWithinTapDistance(touch)) HandleTouch(touch);
}

bool ScrollableContentContainer::OnTouchBeganForChildren(const Touch& touch) {
    for (const Ref<Node>& child : GetTouchableChildren()) {
        if (auto* button = dynamic_cast<MyMenuItem*>(child.get())) {
            if (!button->isEnabled() || !button->isVisible() || !IsPointInNode(touch.location, button, false)) continue;
            button->select();
            OnMenuItemTouched();
            return true;
        }
        if (ScrollableContentItem* row = AsRow(child); row && row->OnTouchBegan(touch)) return true;
    }
    return false;
}

void ScrollableContentContainer::OnTouchMovedForChildren(const Touch& touch) {
    for (const Ref<Node>& child : GetTouchableChildren()) {
        MyMenuItem* button = AsPressedButton(child);
        // Sliding off releases the button for good: AsPressedButton no longer finds it, so sliding
        // back neither presses nor reports it.
        if (button && !IsPointInNode(touch.location, button, false)) button->unselect();
        if (ScrollableContentItem* row = AsRow(child)) row->OnTouchMoved(touch);
    }
}

bool ScrollableContentContainer::OnTouchEndedForChildren(const Touch& touch) {
    for (const Ref<Node>& child : GetTouchableChildren()) {
        MyMenuItem* button = AsPressedButton(child);
        if (button && IsPointInNode(touch.location, button, false)) {
            button->unselect();
            HandleTouch(TagOf(button), nullptr);
            return true;
        }
        if (ScrollableContentItem* row = AsRow(child); row && Report(row->OnTouchEnded(touch), row)) return true;
    }
    return false;
}

bool ScrollableContentContainer::HandleTouch(const Touch& touch) {
    return HandleTouch(touch, children()) || HandleTouch(touch, contentNode->children());
}

// The candidates are copied, so the nodes stay alive while the loop runs, even if a handler
// removes them.
bool ScrollableContentContainer::HandleTouch(const Touch& touch, std::vector<Ref<Node>> candidates) {
    for (const Ref<Node>& child : candidates) {
        if (IsTaggedPicture(child) && IsPointInNode(touch.location, child, true)) {
            return Report(TagOf(child), nullptr);
        }
        if (ScrollableContentItem* row = AsRow(child); row && Report(row->HandleTouch(touch), row)) return true;
    }
    return false;
}

void ScrollableContentContainer::MenuCallback(Node* sender) {
    Report(TappedTag(sender), nullptr);
}

bool ScrollableContentContainer::Report(ButtonTag tapped, ScrollableContentItem* row) {
    // The false result lets the callers go on to the next child.
    if (tapped == ButtonTag::None) return false;
    HandleTouch(tapped, row);
    return true;
}

std::vector<Ref<Node>> ScrollableContentContainer::GetTouchableChildren() const {
    std::vector<Ref<Node>> held = children();
    for (const Node* group : std::initializer_list<const Node*>{contentNode, itemsMenu}) {
        if (group) held.insert(held.end(), group->children().begin(), group->children().end());
    }
    return held;
}

bool ScrollableContentContainer::IsWithinTapDistance(const Touch& touch) const {
    return (touch.location - touch.startLocation).length() < GetTouchMoveEpsilon();
}

bool ScrollableContentContainer::IsInView(Vec2 point) const {
    const Rect view = clipRegion();
    const Vec2 origin = toWorld({view.x, view.y});
    return Rect{origin.x, origin.y, view.width, view.height}.contains(point);
}

// Adds up positions by hand. A button at (20, 0) in a row at (0, -100), with the content at (0,
// 300) and the screen at (50, 0), stands at (70, 200). With a width of 80 and an anchor of 0.5 it
// covers x from 30 to 110.
bool ScrollableContentContainer::IsPointInNode(Vec2 point, const Node* node, bool shortChain) const {
    Vec2 place = node->position();
    if (const Node* holder = node->parent()) {
        place += holder->position();
        // Only what stands in a row is moved by the content once more; the list's own buttons do not scroll.
        if (!shortChain && holder->parent() == contentNode) place += contentNode->position();
        if (!shortChain && parent()) place += parent()->position();
    }
    const float width = ScaledWidth(node);
    const float height = ScaledHeight(node);
    const Vec2 pivot = node->anchor();
    return Rect{place.x - width * pivot.x, place.y - height * pivot.y, width, height}.contains(point);
}

} // namespace verdantia
