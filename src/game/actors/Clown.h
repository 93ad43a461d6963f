#pragma once

#include "game/actors/Puppet.h"
#include "game/rules/BigNumber.h"

namespace verdantia {

class FieldVisitor;

/// The booster that hosts zoo parties. It dances while one lasts, and holds the party's extra cash until it is
/// collected.
class Clown : public Puppet {
public:
    enum class State { Appearing, Idle, Party, Hidden };

    void Setup();
    void update(float dt) override;

    void Spawn();
    void Hide();
    /// Starts with an empty cash stack.
    void StartZooParty();
    void StopZooParty();

    State GetState() const { return state; }
    bool CanActivate() const { return state == State::Idle && !CanCollectCashFromStack(); }
    bool IsPointInside(Vec2 point) const;

    const BigNumber& GetCashOnStack() const { return CashOnStack; }
    bool CanCollectCashFromStack() const { return !CashOnStack.IsZero(); }
    void AddCashToStack(const BigNumber& amount) { CashOnStack += amount; }
    /// Pays the stack to the player.
    void OnCollectCash();

    // Where the parts stand just now, from the clown's feet.
    Vec2 GetBodyDeltaPos() const;
    Vec2 GetEyesDeltaPos() const override;
    Vec2 GetArmLeftDeltaPos() const;
    Vec2 GetArmRightDeltaPos() const;
    Vec2 GetBaloonDeltaPos() const;

    void SaveState(bool cloud);
    void LoadState(bool cloud);

private:
    static constexpr BlinkPause kIdleBlinkPause{2, 2.5f};
    static constexpr BlinkPause kPartyBlinkPause{1, 1.25f};

    void VisitFields(FieldVisitor& visit);
    void UpdateBodyParts();
    void UpdateIdle(float dt);
    void UpdateParty(float dt);
    void StopMotions();

    State state = State::Hidden;
    int musicId = -1;
    float noteCountdown = 0;
    float tootCountdown = 0;
    BigNumber CashOnStack;

    Sprite* Legs = nullptr;
    Sprite* ArmLeft = nullptr;
    Sprite* ArmRight = nullptr;
    Sprite* Baloon = nullptr;
};

} // namespace verdantia
