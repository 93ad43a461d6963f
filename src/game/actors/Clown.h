#pragma once

#include "engine/scene/Node.h"
#include "game/rules/BigNumber.h"

namespace verdantia {

class FieldVisitor;
class Sprite;

/// The booster that hosts zoo parties. It dances while one lasts, and holds the party's extra cash until it is
/// collected.
class Clown : public Node {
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
    bool CanCollectCashFromStack() const { return CashOnStack != 0; }
    void AddCashToStack(const BigNumber& amount) { CashOnStack += amount; }
    /// Pays the stack to the player.
    void OnCollectCash();

    // Where the parts stand just now, from the clown's feet.
    Vec2 GetBodyDeltaPos() const;
    Vec2 GetHeadDeltaPos() const;
    Vec2 GetEyesDeltaPos() const;
    Vec2 GetArmLeftDeltaPos() const;
    Vec2 GetArmRightDeltaPos() const;
    Vec2 GetBaloonDeltaPos() const;

    void SaveState(bool cloud);
    void LoadState(bool cloud);

private:
    void VisitFields(FieldVisitor& visit);
    /// The place of something fixed to the body, which squashes and stretches.
    Vec2 OnBody(Vec2 offset) const;
    void UpdateBodyParts();
    void UpdateIdle(float dt);
    void UpdateParty(float dt);
    void Blink(float dt);
    void StopMotions();

    State state = State::Hidden;
    int musicId = -1;
    float blinkCountdown = 0;
    float eyesClosedTime = 0;
    float noteCountdown = 0;
    float tootCountdown = 0;
    BigNumber CashOnStack;

    Sprite* legs = nullptr;
    Sprite* body = nullptr;
    Sprite* head = nullptr;
    Sprite* eyes = nullptr;
    Sprite* armLeft = nullptr;
    Sprite* armRight = nullptr;
    Sprite* baloon = nullptr;
};

} // namespace verdantia
