#pragma once

#include "engine/scene/ParticleSystem.h"
#include "framework/extras/UnpooledObject.h"

namespace verdantia {

/// A particle system that knows its place within an effect.
class ParticleSystemQuadWrapper : public ParticleSystem {
public:
    /// Null when the file cannot be loaded.
    static Ref<ParticleSystemQuadWrapper> create(std::string_view particleFile);

    Vec2 offset;
};

/// A world object made of particle systems, which may follow another. Its run ends when the last particle is gone.
class ParticleEffect : public UnpooledObject {
public:
    /// A file that cannot be loaded adds nothing.
    void AddParticleSystem(std::string_view particleFile, bool grouped, Vec2 offset);
    bool IsPrecached() const { return !systems.empty(); }

    using GameObject::Setup;
    /// With an empty file name it reuses the systems it has.
    virtual void Setup(Node* parent, int effectKind, std::string_view particleFile, bool grouped, GameObject* followed,
                       Vec2 offset, int priority, int z);
    /// Without an object to follow, the offset is the effect's position.
    virtual void Setup(Node* parent, GameObject* followed, Vec2 offset, int priority, int z);
    bool Tick(float dt) override;
    void Cleanup() override;
    void Destroy() override;
    void OnGamePaused(bool paused) override;

    /// The target is not held: whoever ends it calls `Stop(true)` first.
    void SetTarget(GameObject* followed);
    void SetTargetDeltaDist(Vec2 offset);
    void SetRotatePositionWithTargetRotation(bool rotate);
    void SetInheritTargetRotation(bool inherit);
    void SetInvertTargetRotation(bool invert);
    void UpdatePositionFromTarget();

    void SetScale(float scale);
    void SetScaleX(float scale);
    void SetScaleY(float scale);
    /// Particles that are already out live on.
    void Stop(bool clearTarget);
    void Reset();

protected:
    void OnPositionUpdated() override;
    void OnRotationUpdated() override;

private:
    std::vector<Ref<ParticleSystemQuadWrapper>> systems;
    GameObject* target = nullptr;
    Vec2 targetOffset;
    bool rotatePositionWithTargetRotation = false;
    bool inheritTargetRotation = false;
    bool invertTargetRotation = false;
    bool setUpBefore = false;
};

} // namespace verdantia
