#pragma once

namespace verdantia {

/// Takes a frame's time off a countdown. True when it has run out; whoever acts on that sets it again.
template <typename Seconds>
bool CountDown(Seconds& countdown, float dt) {
    countdown -= dt;
    return countdown <= 0;
}

} // namespace verdantia
