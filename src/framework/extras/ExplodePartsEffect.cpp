#include "framework/extras/ExplodePartsEffect.h"

#include "engine/base/Random.h"

#include <algorithm>

namespace verdantia {
namespace {

constexpr int kClockwiseSpinPercent = 49;

} // namespace

ExplodePartsEffect::~ExplodePartsEffect() {
    for (const auto& part : parts) part->Cleanup();
}

ExplodePart* ExplodePartsEffect::CreateExplodePart(Vec2 offset) {
    return parts.emplace_back(make<ExplodePart>(*this, offset));
}

ExplodePart* ExplodePartsEffect::CreateExplodePartWithFileName(std::string_view imageFile, Vec2 offset, bool custom) {
    ExplodePart* part = CreateExplodePart(offset);
    if (imageFile.empty()) return part;
    custom ? part->SetCustomSpriteWithFileName(imageFile) : part->SetBaseSpriteWithFileName(imageFile);
    return part;
}

ExplodePart* ExplodePartsEffect::CreateExplodePartWithSpriteFrameName(std::string_view frameName, Vec2 offset,
                                                                      bool custom) {
    ExplodePart* part = CreateExplodePart(offset);
    if (frameName.empty()) return part;
    custom ? part->SetCustomSpriteWithSpriteFrameName(frameName) : part->SetBaseSpriteWithSpriteFrameName(frameName);
    return part;
}

void ExplodePartsEffect::Setup(Node* parent, int priority, int effectKind, int pieceZ, Vec2 origin) {
    GameObject::Setup(parent, priority);
    kind = effectKind;
    SetPosition(origin, false);
    for (const auto& part : parts) Launch(*part, priority, pieceZ);
}

float ExplodePartsEffect::Spread::Draw() const {
    return base + 2 * spread * randomFraction() - spread;
}

void ExplodePartsEffect::Launch(ExplodePart& part, int priority, int z) {
    part.speed = world.scale * randomBetween(speed.min, speed.max);
    part.angle = launchAngle.Draw();
    part.bouncesLeft = randomBelow(bounces.max - bounces.min + 1) + bounces.min;
    part.timeToLive = randomBetween(timeToLive.min, timeToLive.max);
    part.Setup(parentNode, priority, z);
    part.SetRotation(startRotation.Draw());
    const float direction = randomBelow(100) < kClockwiseSpinPercent ? 1 : -1;
    part.SetRotationSpeed(direction * randomBetween(spin.min, spin.max));
}

bool ExplodePartsEffect::Tick(float dt) {
    GameObject::Tick(dt);
    return !std::ranges::all_of(parts, &ExplodePart::IsDone);
}

void ExplodePartsEffect::Cleanup() {
    for (const auto& part : parts) part->Cleanup();
    GameObject::Cleanup();
}

void ExplodePartsEffect::Destroy() {
    GameObject::Destroy();
    for (const auto& part : parts) {
        part->Cleanup();
        part->Destroy();
    }
    parts.clear();
}

} // namespace verdantia
