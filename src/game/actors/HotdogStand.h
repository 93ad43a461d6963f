#pragma once

#include "engine/scene/Node.h"
#include "game/zoo/ShownValue.h"

namespace verdantia {

class Label;
class Sprite;

/// The booster that serves hot dogs for hours after a video. The zoo keeps the time; the stand only shows it.
class HotdogStand : public Node {
public:
    enum class State { Initial, PoppingIn, Idle, Serving, Hidden };

    void Setup();
    void update(float dt) override;

    void Spawn();
    /// Starts serving: the timer and the multiplier pop up.
    void Activate();
    /// The boost has run out. Only a serving stand takes notice.
    void Expired();
    /// A stand that has never been shown stays in its initial state unless forced.
    void Hide(bool force);

    State GetState() const { return state; }
    bool CanActivateOrExtend() const { return state == State::Idle || state == State::Serving; }
    bool IsPointInside(Vec2 point) const;

private:
    /// Takes the signs down and stops all motion.
    void ComeToRest(State next);
    void ShowRemainingTime();
    void Animate(float dt);

    State state = State::Initial;
    float hopCountdown = 0;
    ShownValue<int> shownMinute;

    Sprite* stand = nullptr;
    Sprite* chef = nullptr;
    Sprite* hotdog = nullptr;
    Sprite* timerBack = nullptr;
    Label* timerLabel = nullptr;
    Sprite* multiplierBack = nullptr;
    Label* multiplierLabel = nullptr;
};

} // namespace verdantia
