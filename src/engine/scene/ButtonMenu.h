#pragma once

#include "engine/scene/Button.h"

namespace verdantia {

struct Touch;

/// Presses the visible, enabled `Button` among its children that a touch is on, and activates it on release. It stands
/// at its parent's origin, listens for itself, and refuses while it or any ancestor is hidden.
class ButtonMenu : public Node {
public:
    ButtonMenu();

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// The first usable button under a point of the screen, or null.
    Button* buttonAt(Vec2 worldPoint) const;

protected:
    void onExit() override;

private:
    bool touchBegan(const Touch& touch);
    void touchEnded(const Touch& touch);
    void press(Button* button);

    Ref<Button> pressed_;
    bool enabled_ = true;
};

} // namespace verdantia
