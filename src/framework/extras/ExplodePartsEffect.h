#pragma once

#include "framework/extras/ExplodePart.h"

namespace verdantia {

/// A burst of debris: its pieces fly off at random, fall, bounce on a ground line, come to rest and fade.
class ExplodePartsEffect : public UnpooledObject {
public:
    // A maximum below its minimum is raised to it. Angles are in degrees, counter-clockwise from the right.

    void SetSpeedRange(float min, float max) { speed = {min, max}; }
    void SetRotationSpeedRange(float min, float max) { spin = {min, max}; }
    void SetTimeToLiveRange(float min, float max) { timeToLive = {min, max}; }
    void SetBounceRange(int min, int max) { bounces = {min, max}; }
    void SetAngleRange(float base, float spread) { launchAngle = {base, spread}; }
    void SetRotationRange(float base, float spread) { startRotation = {base, spread}; }

    ExplodePart* CreateExplodePart(Vec2 offset);
    /// With `custom` the piece's sprite is a `MySprite`; with an empty name it has none.
    ExplodePart* CreateExplodePartWithFileName(std::string_view imageFile, Vec2 offset, bool custom);
    ExplodePart* CreateExplodePartWithSpriteFrameName(std::string_view frameName, Vec2 offset, bool custom);

    using GameObject::Setup;
    /// Launches every piece.
    virtual void Setup(Node* parent, int priority, int effectKind, int pieceZ, Vec2 origin);
    bool Tick(float dt) override;
    void Cleanup() override;
    void Destroy() override;

    DebrisWorld world;

protected:
    ~ExplodePartsEffect() override;

private:
    template <class Number>
    struct Range {
        Range(Number low, Number high) : min(low), max(high < low ? low : high) {}
        Number min = 0;
        Number max = 0;
    };

    struct Spread {
        Spread(float middle, float reach) : base(middle), spread(reach < 0 ? -reach : reach) {}
        float Draw() const;
        float base = 0;
        float spread = 0;
    };

    void Launch(ExplodePart& part, int priority, int z);

    Range<float> speed{0, 0};
    Range<int> bounces{1, 3};
    Range<float> spin{50, 250};
    Range<float> timeToLive{1, 2};
    Spread launchAngle{90, 45};
    Spread startRotation{0, 0};
    std::vector<Ref<ExplodePart>> parts;
};

} // namespace verdantia
