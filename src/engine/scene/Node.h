#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace verdantia {

class Renderer;
struct KeyListener;
struct MouseListener;
struct TouchListener;

constexpr int kNoTag = -1;

/// A node's tag: a number, or any enum that names one.
struct Tag {
    int value = kNoTag;

    constexpr Tag(int number) : value(number) {}
    template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
    constexpr Tag(Enum name) : value(static_cast<int>(name)) {}
};

/// One element of the scene tree: a transform, children, and optionally a per-frame step, actions and input listeners.
/// Children are placed from their parent's bottom-left corner; those with a negative z are drawn behind it.
class Node : public RefCounted {
public:
    Node();

    // Placement

    virtual void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    Vec2 position() const { return position_; }

    /// The point, from 0 to 1 across the content, that stands at the position and about which the node turns.
    void setAnchor(Vec2 anchor);
    Vec2 anchor() const { return anchor_; }
    void setContentSize(Size size);
    Size contentSize() const { return contentSize_; }
    Size scaledSize() const { return {contentSize_.width * scale_.x, contentSize_.height * scale_.y}; }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }
    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }

    /// Degrees, clockwise, not wrapped.
    virtual void setRotation(float degrees);
    float rotation() const { return rotation_; }

    virtual Affine nodeToParent() const;
    Affine nodeToWorld() const;
    Vec2 toWorld(Vec2 local) const { return nodeToWorld().apply(local); }
    Vec2 toLocal(Vec2 world) const { return nodeToWorld().inverse().apply(world); }
    /// The upright box around the content, in the parent's coordinates.
    Rect boundingBox() const { return nodeToParent().bounds(contentRect()); }
    Rect worldBox() const { return nodeToWorld().bounds(contentRect()); }
    Rect contentRect() const { return {0, 0, contentSize_.width, contentSize_.height}; }

    // Appearance

    /// A hidden node still steps, animates and hears touches.
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    /// Visible, and so is every ancestor.
    bool isShown() const;

    /// Held within 0 to 255.
    void setOpacity(int opacity);
    int opacity() const { return opacity_; }
    /// Whether this node's opacity also fades its children. Off, except for buttons and menus.
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    void setColor(Color color) { color_ = color; }
    Color color() const { return color_; }

    // Tree

    void setTag(Tag tag) { tag_ = tag.value; }
    int tag() const { return tag_; }
    bool hasTag(Tag tag) const { return tag_ == tag.value; }
    template <class Enum>
    Enum tagAs() const {
        return static_cast<Enum>(tag_);
    }

    /// A child that already has a parent is moved, keeping its step and actions. Returns the child.
    template <class T>
    T* addChild(T* child, int z) {
        attach(*child, z);
        return child;
    }
    template <class T>
    T* addChild(T* child) {
        return addChild(child, child->zOrder());
    }
    template <class T>
    T* addChild(const Ref<T>& child, int z) {
        return addChild(child.get(), z);
    }
    template <class T>
    T* addChild(const Ref<T>& child) {
        return addChild(child.get());
    }

    /// Also stops the step and the actions of the node and all below it, with or without a parent.
    void removeFromParent();
    /// Leaves the parent; steps and actions wait until the node is in the scene again.
    void detachFromParent();
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// In ascending z, ties in the order added.
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// A copy to walk while handlers may change the tree.
    std::vector<Ref<Node>> heldChildren() const { return children_; }
    Node* childByTag(Tag tag) const;

    /// A changed z puts the node after the siblings that have the same.
    void setZOrder(int z);
    int zOrder() const { return z_; }
    /// In the running scene or the system overlay.
    bool isRunning() const { return stage_ != Stage::None; }

    // Per-frame step

    virtual void update(float /*dt*/) {}
    /// Calls `update` each frame while the node is running, lower priorities first.
    void scheduleUpdate(int priority = 0);
    /// The same for a node that steps without being in any scene.
    void scheduleUpdateDetached(int priority = 0);
    void unscheduleUpdate();
    bool isUpdateScheduled() const { return step_.scheduled; }
    void setUpdatePaused(bool paused) { step_.paused = paused; }

    // Actions

    /// The action counts as running from this call; it reads its start values on its first frame. The result is good
    /// until the action ends or is stopped.
    Action* runAction(ActionPtr action, Tag tag = kNoTag);
    void stopAllActions();
    void stopActionByTag(Tag tag);
    Action* actionByTag(Tag tag) const;
    int runningActionCount() const;
    bool hasRunningActions() const { return runningActionCount() > 0; }
    void setActionsPaused(bool paused) { actionsPaused_ = paused; }

    // Input: at most one listener of each kind, heard while the node is running. See "engine/input/Listeners.h".

    void setTouchListener(TouchListener listener);
    void setMouseListener(MouseListener listener);
    void setKeyListener(KeyListener listener);
    void removeTouchListener() { touchListener_ = nullptr; }
    void removeMouseListener() { mouseListener_ = nullptr; }
    void removeKeyListener() { keyListener_ = nullptr; }
    bool hasTouchListener() const { return touchListener_ != nullptr; }
    bool hasMouseListener() const { return mouseListener_ != nullptr; }
    bool hasKeyListener() const { return keyListener_ != nullptr; }

    // Drawing

    /// Draws the node's own content; `opacity` (0 to 1) includes what its ancestors pass down.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/, float /*opacity*/) {}
    /// The part of the node's own coordinates outside which nothing below it is drawn, if there is one.
    virtual const Rect* clipRect() const { return nullptr; }
    bool cascadesOpacity() const { return cascadeOpacity_; }

protected:
    ~Node() override;

    /// Called once the node and all below it are running, and before they stop.
    virtual void onEnter() {}
    virtual void onExit() {}

private:
    friend class Engine;
    friend class Input;
    friend class Scheduler;

    enum class Stage { None, Scene, Overlay };

    struct Step {
        bool scheduled = false;
        bool detached = false;
        bool paused = false;
        int priority = 0;
    };

    void attach(Node& child, int z);
    void insertSorted(Ref<Node> child);
    void enter(Stage stage);
    void exit();
    void stopTree();
    void schedule(int priority, bool detached);
    void stepActions(float dt);

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    mutable Affine transform_;
    mutable bool transformStale_ = true;

    bool visible_ = true;
    bool cascadeOpacity_ = false;
    std::uint8_t opacity_ = kOpaque;
    Color color_;

    int tag_ = kNoTag;
    int z_ = 0;
    Stage stage_ = Stage::None;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;

    Step step_;
    std::vector<ActionPtr> actions_;
    bool actionsListed_ = false;
    bool actionsPaused_ = false;

    std::shared_ptr<TouchListener> touchListener_;
    std::shared_ptr<MouseListener> mouseListener_;
    std::shared_ptr<KeyListener> keyListener_;
};

/// Removes the node, if there is one, and forgets it.
template <class Pointer>
void removeAndForget(Pointer& node) {
    if (node) node->removeFromParent();
    node = nullptr;
}

} // namespace verdantia
