/*
 * Turns touches into presses of the child buttons. Each touch step looks up the button under the
 * finger and passes it to `press`, which keeps at most one selected. Sliding off a button releases
 * it, and sliding onto another presses that one. Lifting the finger activates the button last
 * pressed, unless the touch was interrupted.
 */
#include "engine/scene/ButtonMenu.h"

#include "engine/input/Listeners.h"

namespace verdantia {

ButtonMenu::ButtonMenu() {
    setCascadeOpacity(true);
    setTouchListener({.began = [this](const Touch& touch) { return touchBegan(touch); },
                      .moved = [this](const Touch& touch) { press(buttonAt(touch.location)); },
                      .ended = [this](const Touch& touch) { touchEnded(touch); }});
}

Button* ButtonMenu::buttonAt(Vec2 worldPoint) const {
    if (!enabled_ || !isShown()) return nullptr;
    // Where buttons overlap, the earliest in child order wins.
    for (const Ref<Node>& child : children()) {
        auto* button = dynamic_cast<Button*>(child.get());
        if (button && button->isVisible() && button->isEnabled() && button->containsWorldPoint(worldPoint))
            return button;
    }
    return nullptr;
}

// Leaving the scene releases the held button without activating it.
void ButtonMenu::onExit() {
    press(nullptr);
}

bool ButtonMenu::touchBegan(const Touch& touch) {
    press(buttonAt(touch.location));
    return pressed_ != nullptr;
}

void ButtonMenu::touchEnded(const Touch& touch) {
    Button* button = pressed_;
    press(nullptr);
    // The button, or its whole screen, may have gone while it was held.
    if (button && !touch.interrupted && enabled_ && button->parent() == this && button->isShown()) button->activate();
}

void ButtonMenu::press(Button* button) {
    if (button == pressed_) return;
    // The local reference keeps the old button alive until its `unselect` has returned.
    if (const Ref<Button> previous = std::exchange(pressed_, button)) previous->unselect();
    if (button) button->select();
}

} // namespace verdantia
