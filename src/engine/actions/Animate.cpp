/*
 * Turns the frame delays into start fractions of one loop, then plays the pictures on a sprite by
 * showing each frame whose fraction the progress has reached.
 */
#include "engine/actions/Animate.h"

#include "engine/scene/Sprite.h"

#include <algorithm>

namespace verdantia {

float Animation::totalDelayUnits() const {
    float total = 0;
    for (const Frame& frame : frames) total += frame.delayUnits;
    return total;
}

Animate::Animate(Animation animation) : Action(0), animation_(std::move(animation)) {
    measure();
}

void Animate::measure() {
    duration_ = animation_.duration() * static_cast<float>(animation_.loops);
    const float total = animation_.totalDelayUnits();
    float before = 0;
    splitTimes_.clear();
    for (const Animation::Frame& frame : animation_.frames) {
        // Delays of 1, 1 and 2 units start at 0, 0.25 and 0.5. If all delays are zero, the check
        // avoids dividing by zero.
        splitTimes_.push_back(total > 0 ? before / total : 0);
        before += frame.delayUnits;
    }
}

void Animate::start(Node&) {
    nextFrame_ = 0;
    loop_ = 0;
}

void Animate::apply(Node& node, float progress) {
    const float loops = progress * static_cast<float>(animation_.loops);
    // At progress 1 with two loops, `loops` is 2 but the index stays 1, so `inLoop` becomes 1 and
    // the frames left are shown.
    const int loop = std::min(static_cast<int>(loops), animation_.loops - 1);
    if (loop > loop_) {
        loop_ = loop;
        nextFrame_ = 0;
    }
    const float inLoop = loops - static_cast<float>(loop);
    while (nextFrame_ < std::ssize(splitTimes_) && splitTimes_[nextFrame_] <= inLoop) showFrame(node, nextFrame_++);
}

void Animate::showFrame(Node& node, int index) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(animation_.frames[index].picture);
}

} // namespace verdantia
