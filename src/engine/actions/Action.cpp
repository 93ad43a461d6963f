#include "engine/actions/Action.h"

namespace verdantia {

bool Action::advance(Node& node, float dt) {
    // Twelve sixtieths add up to a hair less than 0.2 s.
    constexpr float kRoundingSlack = 1e-4f;
    elapsed_ += dt;
    const bool over = elapsed_ + kRoundingSlack >= duration_;
    apply(node, over ? 1 : elapsed_ / duration_);
    return !over;
}

void Action::ensureStarted() {
    if (started_ || !target_) return;
    started_ = true;
    start(*target_);
}

} // namespace verdantia
