#pragma once

#include <memory>

namespace verdantia {

class Node;

/// A change to a node over time. "engine/actions/Actions.h" has the ready-made ones.
class Action {
public:
    virtual ~Action() = default;

    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    /// It ran out, or was stopped.
    bool hasEnded() const { return ended_; }

    /// Reads the start values; called before the first `apply` of each run.
    virtual void start(Node& /*node*/) {}
    /// `progress` goes from 0 to exactly 1; an ease may overshoot on the way.
    virtual void apply(Node& node, float progress) = 0;
    /// What an endless loop repeats; null for any other action.
    virtual Action* repeated() const { return nullptr; }

protected:
    explicit Action(float duration) : duration_(duration > 0 ? duration : 0) {}

    /// Moves a node's own action on by a frame; false once it has ended.
    virtual bool advance(Node& node, float dt);
    /// Starts the action now instead of on its first frame.
    void ensureStarted();
    /// The node that runs the action or loops it endlessly; null before that, and for a part of any other action.
    Node* target() const { return target_; }

    // An endless loop runs on its body's own clock, so that the body can seek and change its pace.
    static void ensureStarted(Action& body) { body.ensureStarted(); }
    static float& clockOf(Action& body) { return body.elapsed_; }

    float duration_ = 0;
    float elapsed_ = 0;

private:
    friend class Node;

    Node* target_ = nullptr;
    int tag_ = -1;
    bool started_ = false;
    bool ended_ = false;
    /// The scheduler's count of action passes when the action was given to its node.
    unsigned firstPass_ = 0;
};

using ActionPtr = std::unique_ptr<Action>;

} // namespace verdantia
