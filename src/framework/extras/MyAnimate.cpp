/*
 * Makes a running frame animation jump to a frame or take a new length, by adjusting the state
 * inherited from Animate.
 */
#include "framework/extras/MyAnimate.h"

namespace verdantia {

std::unique_ptr<MyAnimate> MyAnimate::create(Animation animation) {
    return std::make_unique<MyAnimate>(std::move(animation));
}

void MyAnimate::SetCurrentFrame(int frame, float time) {
    if (frame < 0 || frame >= std::ssize(animation_.frames)) return;
    ensureStarted();
    if (time != 0) elapsed_ = time;
    nextFrame_ = frame + 1;
    if (target()) showFrame(*target(), frame);
}

void MyAnimate::SetAnimationDuration(float seconds) {
    if (animation_.frames.empty()) return;
    // Scaling keeps the share played: with one loop, 1 s of 4 s becomes 2 s of 8 s.
    if (duration_ > 0) elapsed_ *= static_cast<float>(animation_.loops) * seconds / duration_;
    animation_.delayPerUnit = seconds / static_cast<float>(animation_.frames.size());
    measure();
}

} // namespace verdantia
