#pragma once

#include "game/actors/Puppet.h"
#include "game/actors/VisitorGift.h"
#include "game/actors/VisitorKinds.h"
#include "game/rules/Ids.h"

namespace verdantia {

/// Someone who pops up in the zoo, stands there for a few seconds and shrinks away. Some bring a gift, which opens when
/// it is held. The zoo hears of both through `OnVisitorHide` and `OnVisitorGiftBoxOpen`.
class Visitor : public Puppet {
public:
    enum class State { Appearing, Visible, Hiding, Hidden };

    void Setup(int kind);
    /// Set its position first.
    void Spawn(bool withGift);
    void Hide();
    /// Takes the gift's nodes out of the zoo.
    void Release() { gift.Remove(); }
    void update(float dt) override;
    void OnGameModeChanged(Mode newMode, Mode oldMode);
    State GetState() const { return state; }

    /// With `any`, a gift that has been opened counts too.
    bool HasGift(bool any) const;
    void BeginCollectGift();
    void AbortCollectGift() { gift.AbortHold(); }
    bool IsInCollectGift() const { return gift.GetState() == VisitorGift::State::Held; }
    bool IsPointInside(Vec2 point, bool withGiftBox) const;

    Vec2 GetEyesDeltaPos() const override;
    Vec2 GetHeadDecoDeltaPos() const override { return GetHeadDeltaPos() + OnBody(HeadDecoDeltaPos); }
    Vec2 GetArm1DeltaPos() const { return OnBody(Arm1DeltaPos); }
    Vec2 GetArm2DeltaPos() const { return OnBody(Arm2DeltaPos); }
    int GetHeadZOrder() const { return GetVisitorKind(Kind).headZ; }
    int GetArm1ZOrder() const { return GetVisitorKind(Kind).arm1Z; }
    int GetArm2ZOrder() const { return GetVisitorKind(Kind).arm2Z; }
    bool CanEyesBlink() const { return Eyes != nullptr; }

    int Kind = 0;
    Sprite* Arm1 = nullptr;
    Sprite* Arm2 = nullptr;

private:
    void SetupSprites();
    void SetupDeltaPositions();
    void SetupAnimations(float speedFactor);
    void UpdateBodyParts();
    void UpdateStay(float dt);

    State state = State::Hidden;
    bool GiftCarried = false;
    VisitorGift gift;
    /// Seconds until it leaves; stands still while the gift is held.
    float StayCountdown = 0;

    Vec2 Arm1DeltaPos;
    Vec2 Arm2DeltaPos;
};

} // namespace verdantia
