#pragma once

#include "game/actors/Puppet.h"
#include "game/rules/Ids.h"

namespace verdantia {

/// The animal that stands on a plot. It has no game state: the plot tells it when to party and when it is released.
class Animal : public Puppet {
public:
    enum class State { Idle, Releasing, ZooParty };

    void Setup(int plot, AnimalKind type, int index);
    void Cleanup();
    void update(float dt) override;

    /// Moves three times as fast from now on.
    void StartReleaseAnimals();
    void StartZooParty();
    void EndZooParty();
    void ResetAnimations();
    State GetState() const { return state; }

    /// Tests the chosen limbs against a point in the parent's coordinates.
    bool IsPointInside(Vec2 point, bool body, bool head, bool headDeco, bool bodyDeco) const;

    /// As in "animal_p1_lion".
    std::string GetFileBaseName() const;
    static bool HasEyes() { return true; }
    static bool CanEyesBlink() { return true; }

    Vec2 GetTailDeltaPos() const { return OnBody(TailDeltaPos); }
    Vec2 GetWing1DeltaPos() const { return OnBody(Wing1DeltaPos); }
    Vec2 GetWing2DeltaPos() const { return OnBody(Wing2DeltaPos); }

    int GetHeadZOrder() const;
    int GetHeadDecoZOrder() const;
    int GetBodyDecoZOrder() const;
    int GetTailZOrder() const;
    int GetWingFrontZOrder() const;
    static int GetWingBackZOrder() { return 1; }

    int Plot = 0;
    AnimalKind Type = AnimalKind::None;
    int Index = 0;

    Sprite* Tail = nullptr;
    Sprite* WingFront = nullptr;
    Sprite* WingBack = nullptr;

private:
    void SetupFigure(int plot, std::string figureName);
    void SetupSprites();
    void SetupBodyPartsDeltaPos();
    void SetupAnimations(float speedFactor);
    void SetupGroup();
    void UpdateBodyParts();

    /// The name in its pictures, such as "lion".
    std::string name;
    State state = State::Idle;

    Vec2 TailDeltaPos;
    Vec2 Wing1DeltaPos;
    Vec2 Wing2DeltaPos;

    /// The two meerkats beside the middle one, each a puppet of its own.
    std::vector<Animal*> group;

    // What the sloth hangs from.
    Sprite* BodyBack = nullptr;
    Sprite* Tree = nullptr;
    Sprite* Leaves = nullptr;
};

} // namespace verdantia
