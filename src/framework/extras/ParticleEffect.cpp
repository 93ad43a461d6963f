/*
 * Runs several particle systems as one world object that can follow another. `Setup` places the
 * effect and adds its systems to the parent; each `Tick` then follows the target and tells whether
 * the effect is still alive. Changes of position and rotation reach the systems through the two
 * update hooks. `Cleanup` takes the systems out of the scene but keeps them for another `Setup`,
 * while `Destroy` lets them go.
 */
#include "framework/extras/ParticleEffect.h"

#include <algorithm>

namespace verdantia {

Ref<ParticleSystemQuadWrapper> ParticleSystemQuadWrapper::create(std::string_view particleFile) {
    auto system = make<ParticleSystemQuadWrapper>();
    if (!system->load(particleFile)) return nullptr;
    return system;
}

// The system is only stored here; it joins the scene in the next `Setup`.
void ParticleEffect::AddParticleSystem(std::string_view particleFile, bool grouped, Vec2 offset) {
    const auto system = ParticleSystemQuadWrapper::create(particleFile);
    if (!system) return;
    system->setPositionType(grouped ? ParticleSystem::PositionType::Grouped : ParticleSystem::PositionType::Relative);
    system->offset = offset;
    systems.push_back(system);
}

// The file's system gets no offset of its own, since `offset` already applies to the whole effect.
// A file name given on a later call adds a further system to those that are there.
void ParticleEffect::Setup(Node* parent, int effectKind, std::string_view particleFile, bool grouped,
                           GameObject* followed, Vec2 offset, int priority, int z) {
    kind = subKind = effectKind;
    offscreenAutoTrash = false;
    if (!particleFile.empty()) AddParticleSystem(particleFile, grouped, {});
    Setup(parent, followed, offset, priority, z);
    // Set after the inner `Setup`, so that the first run does not restart fresh systems, while
    // later runs restart those that `Cleanup` stopped.
    setUpBefore = true;
}

// Clears the rotation options and puts rotation and scale back to their defaults, so the setters
// for these must be called afterwards. The systems get rising depths: three of them from z = 5
// stand at 5, 6 and 7.
void ParticleEffect::Setup(Node* parent, GameObject* followed, Vec2 offset, int priority, int z) {
    GameObject::Setup(parent, priority);
    target = followed;
    targetOffset = offset;
    rotatePositionWithTargetRotation = inheritTargetRotation = invertTargetRotation = false;
    if (setUpBefore) Reset();

    if (target)
        UpdatePositionFromTarget();
    else
        SetPosition(offset, true);
    SetRotation(0);
    SetScale(1);
    // A system schedules its own step as it enters the scene.
    for (const auto& system : systems) parent->addChild(system, z++);
}

// False once no system is emitting and no particle is left, and also when there are no systems at
// all.
bool ParticleEffect::Tick(float) {
    UpdatePositionFromTarget();
    return std::ranges::any_of(systems,
                               [](const auto& system) { return system->isActive() || system->particleCount() > 0; });
}

// Clears the target as well, so a stored effect keeps no pointer to an object that may be gone.
void ParticleEffect::Cleanup() {
    Stop(true);
    for (const auto& system : systems) system->removeFromParent();
    GameObject::Cleanup();
}

void ParticleEffect::Destroy() {
    GameObject::Destroy();
    systems.clear();
}

void ParticleEffect::OnGamePaused(bool paused) {
    GameObject::OnGamePaused(paused);
    for (const auto& system : systems) system->setUpdatePaused(paused);
}

// Following

void ParticleEffect::SetTarget(GameObject* followed) {
    // Like the setters below, this moves the effect at once instead of at the next tick. With a
    // null target it stays where it is.
    target = followed;
    UpdatePositionFromTarget();
}

void ParticleEffect::SetTargetDeltaDist(Vec2 offset) {
    targetOffset = offset;
    UpdatePositionFromTarget();
}

void ParticleEffect::SetRotatePositionWithTargetRotation(bool rotate) {
    rotatePositionWithTargetRotation = rotate;
    UpdatePositionFromTarget();
}

void ParticleEffect::SetInheritTargetRotation(bool inherit) {
    inheritTargetRotation = inherit;
    UpdatePositionFromTarget();
}

void ParticleEffect::SetInvertTargetRotation(bool invert) {
    invertTargetRotation = invert;
    UpdatePositionFromTarget();
}

// A target at 90 degrees turns the offset by minus a quarter turn in radians, or plus a quarter
// turn when inverted. The inversion touches the offset only; an inherited rotation is taken over
// unchanged.
void ParticleEffect::UpdatePositionFromTarget() {
    if (!target) return;
    const float turn = target->GetRotation() * (invertTargetRotation ? kRadiansPerDegree : -kRadiansPerDegree);
    const Vec2 offset = rotatePositionWithTargetRotation ? targetOffset.rotated(turn) : targetOffset;
    SetPosition(target->GetPosition() + offset, true);
    if (inheritTargetRotation) SetRotation(target->GetRotation());
}

// The systems

void ParticleEffect::SetScale(float scale) {
    // Reaches only the systems present now; one that is added later keeps its own scale.
    for (const auto& system : systems) system->setScale(scale);
}

void ParticleEffect::SetScaleX(float scale) {
    for (const auto& system : systems) system->setScaleX(scale);
}

void ParticleEffect::SetScaleY(float scale) {
    for (const auto& system : systems) system->setScaleY(scale);
}

// If the target is kept, the effect goes on following it while the remaining particles die out.
void ParticleEffect::Stop(bool clearTarget) {
    if (clearTarget) target = nullptr;
    for (const auto& system : systems) system->stop();
}

void ParticleEffect::Reset() {
    for (const auto& system : systems) system->restart();
}

void ParticleEffect::OnPositionUpdated() {
    GameObject::OnPositionUpdated();
    // A system's own offset is added as it is, and does not turn with the effect.
    for (const auto& system : systems) system->setPosition(GetPosition() + system->offset);
}

void ParticleEffect::OnRotationUpdated() {
    GameObject::OnRotationUpdated();
    for (const auto& system : systems) system->setRotation(GetRotation());
}

} // namespace verdantia
