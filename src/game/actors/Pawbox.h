#pragma once

#include "framework/objects/GameObject.h"

namespace verdantia {

/// A newly won pawbox: it springs up from below the screen, shows itself, flies to the pawbox button and vanishes.
class Pawbox : public GameObject {
public:
    Pawbox();

    void Setup();
    bool Tick(float dt) override;

private:
    enum class State { Entering, Showing, FlyingToHUD, Vanishing };

    void Enter(State next);
    void FlyToHUD();

    Sprite* box;
    Sprite* glow1;
    Sprite* glow2;
    State state = State::Entering;
    float timer = 0;
};

} // namespace verdantia
