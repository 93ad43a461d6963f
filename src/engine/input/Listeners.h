#pragma once

/// What a node can hear of the pointer and the keyboard. Any handler may be left empty.

#include "engine/base/Geometry.h"

#include <functional>

namespace verdantia {

/// A press of the left mouse button or of one finger, in the coordinates of the screen.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
    /// The touch ended because the window lost the pointer, not because the player let go.
    bool interrupted = false;

    Vec2 delta() const { return location - previousLocation; }
};

/// Listeners hear a touch in reverse drawing order, whether or not their node is visible. Every touch that was taken
/// ends. One that is removed inside its own `began` does not swallow the touch.
struct TouchListener {
    /// True takes the touch: only then do `moved` and `ended` follow.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    /// A touch that it takes goes no further.
    bool swallows = true;
};

enum class MouseButton { None, Left, Middle, Right };

struct MouseEvent {
    /// In design units.
    Vec2 location;
    /// In the window's pixels, from its top left.
    Vec2 locationInView;
    MouseButton button = MouseButton::None;
    Vec2 scroll;
};

struct MouseListener {
    std::function<void(const MouseEvent&)> moved;
    std::function<void(const MouseEvent&)> pressed;
    std::function<void(const MouseEvent&)> released;
    std::function<void(const MouseEvent&)> scrolled;
};

/// `Back` is Escape on a keyboard.
enum class Key { Other, Back, Backspace, Enter };

struct KeyListener {
    std::function<void(Key)> pressed;
    std::function<void(Key)> released;
};

} // namespace verdantia
