#pragma once

#include <vector>

namespace verdantia {

class Node;

/// Runs the nodes' actions and per-frame steps. Nodes enter and leave its lists themselves, also while they are walked.
class Scheduler {
public:
    /// While `paused`, only the system overlay moves on.
    void runActions(float dt, bool paused);
    void runSteps(float dt, bool paused);

    void addStep(Node& node) { newSteps_.push_back(&node); }
    void removeStep(Node& node);
    void addAnimated(Node& node) { animated_.push_back(&node); }
    void removeAnimated(Node& node);

    /// Counts the calls of `runActions`, so that an action started by another waits for the next frame.
    unsigned actionPass() const { return actionPass_; }

    /// For the benchmarks, which tell steady frames by it.
    unsigned actionsStarted = 0;

private:
    static bool isDue(const Node& node, bool paused);
    void admitNewSteps();

    /// Leaving makes a null entry, which is swept out after the walk.
    std::vector<Node*> steps_;
    std::vector<Node*> newSteps_;
    std::vector<Node*> animated_;
    unsigned actionPass_ = 0;
};

} // namespace verdantia
