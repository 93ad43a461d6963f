/*
 * Every report from outside becomes a closure in `queue_`, and `dispatch` runs them in the order
 * they came. A new touch is offered to listeners from front to back; those that take it are kept
 * in `takers_`, and later moves and the end go to them alone. Mouse events and keys go to the
 * whole topmost tree, except for what the focused field takes. Handlers may change the tree, so
 * listeners are gathered first and checked again right before each call.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace verdantia {
namespace {

// While a system overlay is up, the running scene hears nothing. Null when there is neither, so
// callers must check.
Node* topmostTree() {
    Engine& engine = Engine::get();
    return engine.systemOverlay() ? engine.systemOverlay() : engine.runningScene();
}

} // namespace

/// In reverse drawing order.
template <class Listener>
void Input::collect(Node& node, std::shared_ptr<Listener> Node::*slot, std::vector<Heard<Listener>>& found) {
    // Relies on children being sorted by rising z-order. Those at 0 or above are drawn over their
    // parent, the rest beneath it: with children at -1, 0 and 2 the order is 2, 0, the node
    // itself, -1.
    auto child = node.children().rbegin();
    const auto end = node.children().rend();
    for (; child != end && (*child)->zOrder() >= 0; ++child) collect(**child, slot, found);
    if (node.*slot) found.push_back({&node, node.*slot});
    for (; child != end; ++child) collect(**child, slot, found);
}

template <class Listener, class Handler, class Event>
void Input::broadcast(std::shared_ptr<Listener> Node::*slot, Handler handler, const Event& event) {
    std::vector<Heard<Listener>> hearers;
    if (Node* root = topmostTree()) collect(*root, slot, hearers);
    // An earlier handler may have removed this node or given it another listener, so both are
    // compared with what was gathered.
    for (const auto& [node, listener] : hearers)
        if (node->isRunning() && node.get()->*slot == listener && (*listener).*handler) ((*listener).*handler)(event);
}

bool Input::isListening(const Heard<TouchListener>& heard) {
    return heard.node->isRunning() && heard.node->touchListener_ == heard.listener;
}

void Input::press(Vec2 location) {
    queue_.emplace_back([this, location] { beginTouch(location); });
}

void Input::move(Vec2 location) {
    queue_.emplace_back([this, location] { moveTouch(location); });
}

void Input::release() {
    queue_.emplace_back([this] { endTouch(false); });
}

void Input::interrupt() {
    queue_.emplace_back([this] { endTouch(true); });
}

void Input::typeText(std::string text) {
    queue_.emplace_back([this, text = std::move(text)] {
        if (focus_) focus_->insertText(text);
    });
}

void Input::pressKey(Key key) {
    queue_.emplace_back([this, key] {
        // Keys that the focused field uses do not reach the key listeners, though their release
        // still does.
        if (focus_ && key == Key::Backspace) return focus_->deleteBackward();
        if (focus_ && key == Key::Enter) return focus_->submit();
        broadcast(&Node::keyListener_, &KeyListener::pressed, key);
    });
}

void Input::releaseKey(Key key) {
    queue_.emplace_back([key] { broadcast(&Node::keyListener_, &KeyListener::released, key); });
}

void Input::reportMouse(std::function<void(const MouseEvent&)> MouseListener::*handler, const MouseEvent& event) {
    queue_.emplace_back([handler, event] { broadcast(&Node::mouseListener_, handler, event); });
}

void Input::dispatch() {
    if (queue_.empty()) return;
    // The queue is emptied before anything runs, so what a handler queues waits for the next
    // dispatch and cannot disturb this loop.
    for (const auto& deliver : std::exchange(queue_, {})) deliver();
}

void Input::beginTouch(Vec2 location) {
    // Only one touch exists at a time: one still open ends as interrupted, which also leaves
    // `takers_` empty for the new one.
    endTouch(true);
    touch_ = {location, location, location};
    touching_ = true;

    std::vector<Heard<TouchListener>> hearers;
    if (Node* root = topmostTree()) collect(*root, &Node::touchListener_, hearers);
    for (const Heard<TouchListener>& heard : hearers) {
        if (!isListening(heard) || !heard.listener->began) continue;
        const bool taken = heard.listener->began(touch_) && isListening(heard);
        if (taken) takers_.push_back(heard);
        // A handler that sends the game to the background ends the touch under our feet.
        if (!touching_) return endTouch(true);
        if (taken && heard.listener->swallows) return;
    }
}

void Input::moveTouch(Vec2 location) {
    // The pointer also moves with no button held; such moves end here.
    if (!touching_) return;
    touch_.previousLocation = std::exchange(touch_.location, location);
    // Walks a copy, because a handler may end the touch and so empty `takers_`.
    for (const auto& taker : std::vector(takers_))
        if (touching_ && isListening(taker) && taker.listener->moved) taker.listener->moved(touch_);
}

void Input::endTouch(bool interrupted) {
    touching_ = false;
    touch_.interrupted = interrupted;
    // The takers are moved out before any is called, so a nested or repeated call finds none and
    // nobody hears the same end twice.
    for (const auto& taker : std::exchange(takers_, {}))
        if (isListening(taker) && taker.listener->ended) taker.listener->ended(touch_);
}

} // namespace verdantia
