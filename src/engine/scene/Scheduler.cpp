/*
 * Walks the listed nodes once per call, for actions or for steps, while the code it runs may add
 * or remove nodes. Removal blanks an entry instead of erasing it, so a walk in progress stays
 * valid. New steps wait in a list of their own and are sorted in by priority when the next walk
 * begins.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace verdantia {

bool Scheduler::isDue(const Node& node, bool paused) {
    return paused ? node.stage_ == Node::Stage::Overlay : node.isRunning() || node.step_.detached;
}

void Scheduler::runActions(float dt, bool paused) {
    ++actionPass_;
    // By index: an action may add to the list.
    for (std::size_t i = 0; i < animated_.size(); ++i) {
        Node* node = animated_[i];
        if (!node) continue;
        if (isDue(*node, paused)) node->stepActions(dt);

        // Ended actions are freed only here, when none of this node's actions is still executing.
        std::erase_if(node->actions_, [](const ActionPtr& action) { return action->hasEnded(); });
        if (node->actions_.empty()) {
            node->actionsListed_ = false;
            animated_[i] = nullptr;
        }
    }
    std::erase(animated_, nullptr);
}

void Scheduler::runSteps(float dt, bool paused) {
    admitNewSteps();
    for (Node* node : steps_) {
        if (!node || node->step_.paused) continue;
        if (isDue(*node, paused)) node->update(dt);
    }
}

void Scheduler::admitNewSteps() {
    std::erase(steps_, nullptr);
    const auto earlier = [](const Node* a, const Node* b) { return a->step_.priority < b->step_.priority; };
    for (Node* node : newSteps_) steps_.insert(std::upper_bound(steps_.begin(), steps_.end(), node, earlier), node);
    newSteps_.clear();
}

void Scheduler::removeStep(Node& node) {
    // The waiting list is not being walked when `update` runs, so it can be erased from directly.
    std::erase(newSteps_, &node);
    std::replace(steps_.begin(), steps_.end(), &node, static_cast<Node*>(nullptr));
}

void Scheduler::removeAnimated(Node& node) {
    std::replace(animated_.begin(), animated_.end(), &node, static_cast<Node*>(nullptr));
}

} // namespace verdantia
