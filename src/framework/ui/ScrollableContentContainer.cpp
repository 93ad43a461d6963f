/*
 * Scrolls a clipped list of rows by moving contentNode, while the rows keep their places inside
 * it. AddItem lays the rows out, and the scroll limits follow from their total size and the view.
 * Show starts the updates and the touch listener, and Hide stops both. At each step update does
 * one thing: follows a focus target, times a drag, coasts after a fling or springs back into
 * range.
 */
#include "framework/ui/ScrollableContentContainer.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace verdantia {

namespace {

// The share of the first row's size by which the content may be pulled past either end: 33 for a
// row of 100.
constexpr float kOverscrollPerRow = 0.33f;
// Spring-back speeds, in view lengths a second.
constexpr float kVerticalScrollSpeed = 0.7f;
constexpr float kHorizontalScrollSpeed = 0.35f;
constexpr float kFocusSpeedFactor = 5;
/// How far up the view a vertical list puts the row in focus.
constexpr float kFocusHeight = 0.7f;
// Passed through Units and taken off the velocity each second, so a fling at twice this rate stops
// after two seconds.
constexpr float kFlingDeceleration = 1500;

// Lands exactly on the target instead of passing it: from 10 towards 12 with a step of 5 gives 12.
float MoveTowards(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

} // namespace

void ScrollableContentContainer::init() {
    ClipNode::init();
    contentNode = addChild(make<Node>(), 0);
    MenuItems items;
    CreateMenuItems(items, GetMenuItemsZOrder());
    // Starts hidden, as Show does its work only on a hidden list.
    setVisible(false);
}

void ScrollableContentContainer::CreateMenuItems(MenuItems& items, int z) {
    itemsMenu = AddMenu(this, items, z);
    // The menu only holds the buttons; the list presses them.
    if (itemsMenu) itemsMenu->setEnabled(false);
}

MyMenuItem* ScrollableContentContainer::AddButton(MenuItems& items, ButtonTag tag, std::string_view caption,
                                                  Vec2 position, const ButtonOptions& options) {
    MyMenuItem* button = items.emplace_back(MakeButton(tag, caption, position, options)).get();
    button->onPress = [this](Node* sender) { MenuOnSelectedCallback(sender); };
    return button;
}

void ScrollableContentContainer::Show() {
    // A repeated call must not register the list again.
    if (isVisible()) return;
    setVisible(true);
    scheduleUpdate();
    setTouchListener({
        .began = [this](const Touch& touch) { return OnTouchBegan(touch); },
        .moved = [this](const Touch& touch) { OnTouchMoved(touch); },
        .ended = [this](const Touch& touch) { touch.interrupted ? OnTouchCancelled(touch) : OnTouchEnded(touch); },
    });
}

void ScrollableContentContainer::Hide() {
    if (!isVisible()) return;
    setVisible(false);
    unscheduleUpdate();
    focusTarget.reset();
    // With the listener gone the end of a current touch would not be heard, and update would treat
    // the list as still being dragged.
    tracking = false;
    removeTouchListener();
}

// Each row sits in the middle of its slot: with rows of 100 and gaps of 10, the third lies 110 *
// 2.5 = 275 from the top, or from the left in a horizontal list.
void ScrollableContentContainer::AddItem(const Ref<ScrollableContentItem>& row) {
    // Placed as if every row before it had its size.
    const float offset = (GetSpaceSizeBetweenItems() + row->GetItemSize()) * (static_cast<float>(rows.size()) + 0.5f);
    const Rect view = clipRegion();
    row->setPosition(IsVertical() ? Vec2{view.x + view.width / 2, view.y + view.height - offset}
                                  : Vec2{view.x + offset, view.y + view.height / 2});
    rows.push_back(contentNode->addChild(row));
}

void ScrollableContentContainer::RemoveItem(ScrollableContentItem* row) {
    // Erased from the list before it is detached, since detaching may destroy it. A row that is
    // not in this list is left alone.
    if (std::erase(rows, row) > 0) row->removeFromParent();
}

void ScrollableContentContainer::RemoveAllItems() {
    for (ScrollableContentItem* row : rows) row->removeFromParent();
    rows.clear();
    tracking = false;
    velocity = 0;
    locked = false;
    focusTarget.reset();
}

// Null for an index outside the list, which FocusItem relies on.
ScrollableContentItem* ScrollableContentContainer::GetItem(int index) const {
    return index >= 0 && index < std::ssize(rows) ? rows[static_cast<std::size_t>(index)] : nullptr;
}

ScrollableContentItem* ScrollableContentContainer::GetItemByTag(ButtonTag wanted) const {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const Node* row) { return TagOf(row) == wanted; });
    return found == rows.end() ? nullptr : *found;
}

// Counts one gap for each row, half on either side, which matches AddItem: three rows of 100 with
// gaps of 10 make 330.
float ScrollableContentContainer::GetLayerSize() const {
    float size = GetSpaceSizeBetweenItems() * static_cast<float>(rows.size());
    for (const ScrollableContentItem* row : rows) size += row->GetItemSize();
    return size;
}

float ScrollableContentContainer::GetLayerMaxOutDist() const {
    return rows.empty() ? 0 : kOverscrollPerRow * rows.front()->GetItemSize();
}

float ScrollableContentContainer::GetLayerScrollSpeed() const {
    if (rows.empty()) return 0;
    const Rect view = clipRegion();
    return IsVertical() ? kVerticalScrollSpeed * view.height : kHorizontalScrollSpeed * view.width;
}

void ScrollableContentContainer::FocusItem(int index, bool animated) {
    const ScrollableContentItem* row = GetItem(index);
    if (!row) return;

    // The scroll is added to the row's own position, so subtracting that position brings the row
    // to the wanted place: in a view 1000 high, a row at -200 needs 700 + 200 = 900.
    const float wanted = IsVertical() ? kFocusHeight * clipRegion().height - row->position().y : -row->position().x;
    // Content that fits the view never springs back, so it must not be pulled aside.
    const float target = GetExcess() > 0 ? GetScrollRange(GetLayerMaxOutDist()).Clamp(wanted) : 0;
    if (animated) {
        // update carries the content there, and until it arrives the target takes precedence over
        // drags, coasting and spring-back.
        focusTarget = target;
    } else {
        SetScroll(target);
    }
}

void ScrollableContentContainer::update(float dt) {
    if (focusTarget) {
        SetScroll(MoveTowards(GetScroll(), *focusTarget, GetLayerScrollSpeed() * kFocusSpeedFactor * dt));
        // The exact comparison works because MoveTowards returns the target itself on its last
        // step.
        if (GetScroll() == *focusTarget) focusTarget.reset();
    } else if (tracking) {
        dragTime += dt;
        restTime += dt;
    } else if (GetExcess() <= 0) {
        return;
    } else if (velocity != 0) {
        Coast(dt);
    } else {
        // Inside the range the target is the present scroll, so nothing moves. With an excess of
        // 300, a vertical list pulled to 320 returns to 300, and one at -20 returns to 0.
        SetScroll(MoveTowards(GetScroll(), GetScrollRange(0).Clamp(GetScroll()), GetLayerScrollSpeed() * dt));
    }
}

void ScrollableContentContainer::Coast(float dt) {
    const Range range = GetScrollRange(GetLayerMaxOutDist());
    const float scroll = GetScroll() + velocity * dt;
    const float bounded = velocity > 0 ? std::min(scroll, range.high) : std::max(scroll, range.low);
    // Hitting the overscroll limit ends the fling at once, so the next update starts the
    // spring-back; otherwise the velocity falls towards zero.
    velocity = bounded == scroll ? MoveTowards(velocity, 0, Units(kFlingDeceleration) * dt) : 0;
    SetScroll(bounded);
}

void ScrollableContentContainer::SetScroll(float scroll) {
    if (IsVertical()) {
        contentNode->setPositionY(scroll);
    } else {
        contentNode->setPositionX(scroll);
    }
}

// How much longer the content is than the view; zero or less means that everything fits and update
// leaves the content still.
float ScrollableContentContainer::GetExcess() const {
    const Rect view = clipRegion();
    return GetLayerSize() - (IsVertical() ? view.height : view.width);
}

// Later rows are reached by moving a vertical list up and a horizontal one left, hence the
// opposite signs: with an excess of 300 and a margin of 33 the ranges are -33 to 333 and -333 to
// 33.
ScrollableContentContainer::Range ScrollableContentContainer::GetScrollRange(float margin) const {
    const float farEnd = GetExcess() + margin;
    return IsVertical() ? Range{-margin, farEnd} : Range{-farEnd, margin};
}

// The lower bound is applied last and wins if the range is inverted, a case that std::clamp leaves
// undefined.
float ScrollableContentContainer::Range::Clamp(float value) const {
    return std::max(std::min(value, high), low);
}

} // namespace verdantia
