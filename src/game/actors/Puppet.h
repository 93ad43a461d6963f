#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace verdantia {

class Sprite;

/// What animals, visitors and the mascot share: limbs that are sibling sprites, carried along by a breathing body and a
/// nodding head, and eyes that blink.
///
/// The drawings hold the rig: a limb exists if its picture does, and the picture says where it turns and where it
/// stands. Every limb may be absent.
class Puppet : public Node {
public:
    // Where the limbs are now, from the puppet's origin.
    Vec2 GetHeadDeltaPos() const { return headBase + OnBody(HeadDeltaPos); }
    virtual Vec2 GetEyesDeltaPos() const { return OnHead(EyesDeltaPos); }
    virtual Vec2 GetHeadDecoDeltaPos() const { return OnHead(HeadDecoDeltaPos); }
    Vec2 GetBodyDecoDeltaPos() const { return OnBody(BodyDecoDeltaPos); }

    Sprite* Body = nullptr;
    Sprite* Head = nullptr;
    Sprite* Eyes = nullptr;
    Sprite* HeadDeco = nullptr;
    Sprite* BodyDeco = nullptr;

protected:
    /// The limits of the time between two blinks, in seconds.
    struct BlinkPause {
        float shortest = 1.8f;
        float longest = 2.2f;
    };

    /// Fills the slot if the picture exists, replacing what was in it.
    void AddLimb(Sprite*& slot, const std::string& picture, int z);
    /// The same for a picture that has to exist, and is reported if it does not.
    void AddRequiredLimb(Sprite*& slot, const std::string& picture, int z);
    void RemoveLimbs();
    void StopLimbs();
    std::vector<Sprite*> Limbs() const;

    void SetupAnchorPoints();
    /// Reads the offsets of the limbs above from their pivots.
    void SetupSharedDeltaPos();
    /// Where the limb is drawn, from the origin.
    static Vec2 PivotOf(const Sprite* limb);

    /// An offset from the origin, squashed with the body.
    Vec2 OnBody(Vec2 offset) const;
    /// An offset from the head, turned with it; without a head it hangs on the body.
    Vec2 OnHead(Vec2 offset) const;
    static void Place(Sprite* limb, Vec2 position);
    void PlaceSharedLimbs();
    /// Gives the eyes and the head's decoration the head's angle.
    void TurnWithHead();

    static bool IsMoving(const Sprite* limb);
    bool IsBodyAtRest() const { return Body && !IsMoving(Body); }
    /// Lets a head that has no motion sink back upright. False for such a head, which does not blink.
    bool SettleHead(float dt);
    /// Scale 1 and no rotation.
    static void Straighten(Sprite* limb);

    /// The point is in the coordinates of the puppet's parent.
    static bool IsPointOn(const Sprite* limb, Vec2 point);

    /// For eyes drawn as the two pictures `baseName` + "_eyes.png" and "_eyes_blink.png".
    void AddEyes(const std::string& baseName, int z);
    void StartBlinking(BlinkPause pause);
    /// Counts from the next blink on.
    void SetBlinkPause(BlinkPause pause) { blinkPause = pause; }
    void UpdateBlinking(float dt);
    virtual void ShowEyesClosed(bool closed);

    /// The point that the head's offset counts from, which the body's squash leaves in place.
    Vec2 headBase;
    Vec2 HeadDeltaPos;
    Vec2 BodyDecoDeltaPos;
    // From the head's pivot.
    Vec2 EyesDeltaPos;
    Vec2 HeadDecoDeltaPos;

private:
    std::vector<Sprite**> filledSlots;

    std::string openEyesPicture;
    std::string closedEyesPicture;
    BlinkPause blinkPause;
    /// 0 or less while the eyes are closed.
    float BlinkCountdown = 0;
    float EyesClosedTime = 0;
};

} // namespace verdantia
