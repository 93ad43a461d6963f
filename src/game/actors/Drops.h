#pragma once

#include "framework/objects/GameObject.h"

namespace verdantia {

/// A small picture thrown into the air, which falls to its ground line and fades there.
class FxDrop : public GameObject {
public:
    /// Only the drop's sprite goes into the parent. An angle of 0 throws it straight up.
    void Setup(Vec2 position, float angle, float ground, int z, float speedFactor, Node* parent);
    bool Tick(float dt) override;

protected:
    /// Speeds are in points a second on every screen.
    struct Kind {
        float baseScale = 0.5f;
        float minSpeed = 400;
        float maxSpeed = 1000;
    };

    FxDrop(std::string_view picture, const Kind& dropKind);

private:
    float RandomizeSpeed() const;
    void TickMove(float dt);
    /// False once nothing is left to see.
    bool TickFade(float dt);

    Kind dropKind;
    Vec2 velocity;
    float groundY = 0;
    float fadeDelay = 0;
};

class CashDrop : public FxDrop {
public:
    CashDrop() : FxDrop("hud_stats_cash.png", {.minSpeed = 600, .maxSpeed = 800}) {}
};

/// Keeps the scrap that it drew when it was made.
class ConfettiDrop : public FxDrop {
public:
    ConfettiDrop();
};

class StarDrop : public FxDrop {
public:
    StarDrop();
};

} // namespace verdantia
