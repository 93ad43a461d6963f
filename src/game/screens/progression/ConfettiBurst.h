#pragma once

#include "engine/scene/Node.h"

namespace verdantia {

/// The confetti that a bursting pawbox throws all over the screen. Its owner steps it.
class ConfettiBurst : public Node {
public:
    void init() override;
    /// `gravity` pulls down, in layout units a second squared.
    void Update(float dt, float gravity);

private:
    struct Scrap {
        Node* sprite = nullptr;
        Vec2 velocity;
        /// Degrees a second.
        float spin = 0;
    };

    std::vector<Scrap> scraps;
    /// By then all have fallen out of sight.
    float timeLeft = 3;
};

} // namespace verdantia
