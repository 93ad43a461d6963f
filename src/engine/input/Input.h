#pragma once

#include "engine/input/Listeners.h"
#include "engine/text/TextField.h"

#include <string>

namespace verdantia {

/// Queues what the window or a script reports, and hands it to the listeners during the next frame.
class Input {
public:
    void press(Vec2 location);
    void move(Vec2 location);
    void release();
    /// Ends a touch that the player has not let go of.
    void interrupt();
    void typeText(std::string text);
    void pressKey(Key key);
    void releaseKey(Key key);
    void reportMouse(std::function<void(const MouseEvent&)> MouseListener::*handler, const MouseEvent& event);

    /// The field that typing goes to, or null.
    TextField* focus() const { return focus_; }
    void setFocus(TextField* field) { focus_ = field; }

    /// Delivers the queue to the engine's topmost tree.
    void dispatch();
    /// Ends the current touch at once.
    void endTouch(bool interrupted);

private:
    template <class Listener>
    struct Heard {
        Ref<Node> node;
        std::shared_ptr<Listener> listener;
    };

    template <class Listener>
    static void collect(Node& node, std::shared_ptr<Listener> Node::*slot, std::vector<Heard<Listener>>& found);
    template <class Listener, class Handler, class Event>
    static void broadcast(std::shared_ptr<Listener> Node::*slot, Handler handler, const Event& event);
    static bool isListening(const Heard<TouchListener>& heard);

    void beginTouch(Vec2 location);
    void moveTouch(Vec2 location);

    std::vector<std::function<void()>> queue_;
    Touch touch_;
    bool touching_ = false;
    std::vector<Heard<TouchListener>> takers_;
    Ref<TextField> focus_;
};

} // namespace verdantia
