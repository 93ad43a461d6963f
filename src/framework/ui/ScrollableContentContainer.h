/// A clipped strip of rows to drag and fling. It presses its buttons itself and reports each tap once.
#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/ClipNode.h"
#include "framework/ui/ScrollableContentItem.h"

namespace verdantia {

enum class ListOrientation { Horizontal = 0, Vertical = 1 };

/// The clipping region is the view. The list itself must stay at its parent's origin, or taps miss.
/// Its builders add to the list, where nothing scrolls; `Into(contentNode)` adds what scrolls.
class ScrollableContentContainer : public ClipNode, public NodeBuilder {
public:
    ScrollableContentContainer() : NodeBuilder(this) {}

    void init() override;
    void update(float dt) override;

    virtual void Setup() {}
    virtual void Release() {}
    virtual void Show();
    virtual void Hide();

    virtual void AddItem(const Ref<ScrollableContentItem>& row);
    /// The other rows keep their places.
    virtual void RemoveItem(ScrollableContentItem* row);
    virtual void RemoveAllItems();
    virtual int GetItemsCount() const { return static_cast<int>(rows.size()); }
    ScrollableContentItem* GetItem(int index) const;
    ScrollableContentItem* GetItemByTag(ButtonTag tag) const;
    const std::vector<ScrollableContentItem*>& GetItems() const { return rows; }
    Node* GetContentNode() const { return contentNode; }

    void FocusItem(int index, bool animated);
    void ResetLayerNodePosition() { SetScroll(0); }

    virtual bool OnTouchBegan(const Touch& touch);
    virtual void OnTouchMoved(const Touch& touch);
    virtual void OnTouchEnded(const Touch& touch);
    virtual void OnTouchCancelled(const Touch& touch) { OnTouchEnded(touch); }

    /// A button or tagged picture was tapped; `row` is null for the list's own.
    virtual void HandleTouch(ButtonTag tag, ScrollableContentItem* row) = 0;
    /// Reports the tagged picture under a tap; true when there was one.
    virtual bool HandleTouch(const Touch& touch);
    /// The same among `candidates` alone.
    bool HandleTouch(const Touch& touch, std::vector<Ref<Node>> candidates);
    virtual void MenuCallback(Node* sender);
    virtual void MenuOnSelectedCallback(Node* /*sender*/) {}
    /// A button of the list or of a row was pressed.
    virtual void OnMenuItemTouched() {}

    /// With `shortChain` only the node's parent is taken to move it; otherwise the content and the screen too.
    bool IsPointInNode(Vec2 point, const Node* node, bool shortChain) const;

    /// A touch that travels less than this is a tap.
    virtual float GetTouchMoveEpsilon() const = 0;
    bool IsWithinTapDistance(const Touch& touch) const;
    virtual float GetSpaceSizeBetweenItems() const = 0;
    /// The length of the content.
    virtual float GetLayerSize() const;
    /// How far the content can be pulled past its ends.
    virtual float GetLayerMaxOutDist() const;
    /// How fast it springs back.
    virtual float GetLayerScrollSpeed() const;
    virtual bool AllowSwipeTouch() const { return true; }

    ListOrientation orientation = ListOrientation::Horizontal;
    /// A locked list takes no touch.
    bool locked = false;

protected:
    /// Overrides add the list's own buttons to `items` and then call this.
    virtual void CreateMenuItems(MenuItems& items, int z);
    virtual int GetMenuItemsZOrder() const { return 0; }
    /// Makes a standard button whose taps reach `HandleTouch`.
    MyMenuItem* AddButton(MenuItems& items, ButtonTag tag, std::string_view caption, Vec2 position,
                          const ButtonOptions& options = {});

    /// True when a button or a row takes the touch.
    virtual bool OnTouchBeganForChildren(const Touch& touch);
    virtual void OnTouchMovedForChildren(const Touch& touch);
    /// True when a button or a row was reported.
    virtual bool OnTouchEndedForChildren(const Touch& touch);

    Node* contentNode = nullptr;
    ButtonMenu* itemsMenu = nullptr;

private:
    struct Range {
        float low = 0;
        float high = 0;

        float Clamp(float value) const;
    };

    bool IsVertical() const { return orientation == ListOrientation::Vertical; }
    float AlongAxis(Vec2 point) const { return IsVertical() ? point.y : point.x; }
    float GetScroll() const { return AlongAxis(contentNode->position()); }
    void SetScroll(float scroll);
    /// How much longer than the view the content is.
    float GetExcess() const;
    Range GetScrollRange(float margin) const;
    bool IsInView(Vec2 point) const;
    void Coast(float dt);
    /// Reports `tag` unless it is none; true when it did.
    bool Report(ButtonTag tag, ScrollableContentItem* row);
    /// Held, because a tap's handler may remove any of them.
    std::vector<Ref<Node>> GetTouchableChildren() const;

    std::vector<ScrollableContentItem*> rows;

    bool tracking = false;
    bool moved = false;
    float dragTime = 0;
    float restTime = 0;
    float dragStartScroll = 0;
    float velocity = 0;
    std::optional<float> focusTarget;
};

} // namespace verdantia
