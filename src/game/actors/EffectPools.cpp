/*
 * Starts the short-lived effects and takes them back when they are done. Each Spawn call draws an
 * object from the pool of its kind and runs its Setup; most objects are then added to their parent
 * here, while drops and wildlife tokens are handed the parent in Setup. MoveToTrash closes the
 * circle, so an effect has to end there before its object can be used again.
 */
#include "game/actors/EffectPools.h"

#include "game/actors/Drops.h"
#include "game/actors/HUDCollector.h"
#include "game/actors/Heart.h"
#include "game/actors/ItemCollect.h"
#include "game/actors/Pawbox.h"
#include "game/actors/WildlifeToken.h"

namespace verdantia {
namespace {

constexpr int kDropZ = 40;
constexpr int kHeartZ = 56;
constexpr int kCollectorZ = 62;
constexpr int kWindowHeartZ = 77;
constexpr int kWindowCollectorZ = 79;
constexpr int kFrontZ = 84;

} // namespace

// The pool is chosen by type, so each kind may stand in the tuple only once. The object may have
// run before, so its Setup must reset what the last run left.
template <class Effect, class... Args>
Effect* EffectPools::Start(const Args&... args) {
    Effect* effect = std::get<EffectPool<Effect>>(pools).Acquire();
    effect->Setup(args...);
    return effect;
}

void EffectPools::SpawnItemCollect(Node* parent, Vec2 position, std::string_view text, std::string_view icon,
                                   const ItemCollectStyle& style) {
    ItemCollect* item = parent->addChild(Start<ItemCollect>(position, text, icon, style), kFrontZ);
    // Comes after Setup; a spread of 0 leaves the direction as Setup made it.
    if (style.spread != 0) item->RandomizeDirection(style.spread);
}

void EffectPools::SpawnCashCollector(Vec2 from, Vec2 to, bool curved) {
    zoo->addChild(Start<CashCollector>(from, to, curved), kCollectorZ);
}

void EffectPools::SpawnStarCollector(Vec2 from, Vec2 to, int stars) {
    zoo->addChild(Start<StarCollector>(from, to, stars), kCollectorZ);
}

void EffectPools::SpawnWildlifeTokenCollector(Vec2 from, Vec2 to) {
    zoo->addChild(Start<WildlifeTokenCollector>(from, to), kCollectorZ);
}

void EffectPools::SpawnWarPointsCollector(Vec2 from, Vec2 to) {
    zoo->addChild(Start<WarPointsCollector>(from, to), kCollectorZ);
}

void EffectPools::SpawnMythicalCoinCollector(Vec2 from, Vec2 to, Node* parent, int coins) {
    parent->addChild(Start<MythicalCoinCollector>(from, to, coins), parent == zoo ? kCollectorZ : kWindowCollectorZ);
}

void EffectPools::SpawnFossilCoinCollector(Vec2 from, Vec2 to, Node* parent, int coins) {
    parent->addChild(Start<FossilCoinCollector>(from, to, coins), parent == zoo ? kCollectorZ : kWindowCollectorZ);
}

void EffectPools::SpawnCashDrop(Vec2 position, float angle, float groundY, float speedFactor) {
    Start<CashDrop>(position, angle, groundY, kDropZ, speedFactor, zoo);
}

void EffectPools::SpawnStarDrop(Vec2 position, float angle, float groundY, float speedFactor) {
    Start<StarDrop>(position, angle, groundY, kDropZ, speedFactor, zoo);
}

void EffectPools::SpawnConfettiDrop(Vec2 position, float angle, float groundY, float speedFactor, Node* parent) {
    // A null parent is not equal to the zoo, so it gets the front depth of 84 and only then falls
    // back on the zoo. Passing the zoo itself gives 40.
    Start<ConfettiDrop>(position, angle, groundY, parent == zoo ? kDropZ : kFrontZ, speedFactor, parent ? parent : zoo);
}

void EffectPools::SpawnHeartAt(Vec2 position) {
    zoo->addChild(Start<Heart>(), kHeartZ)->setPosition(position);
}

void EffectPools::SpawnHeartForMsgWnd(Node* window, Vec2 position) {
    window->addChild(Start<Heart>(), kWindowHeartZ)->setPosition(position);
}

void EffectPools::SpawnMusicIconAt(Vec2 position) {
    zoo->addChild(Start<MusicIcon>(), kHeartZ)->setPosition(position);
}

void EffectPools::SpawnPawbox() {
    zoo->addChild(Start<Pawbox>(), kCollectorZ);
}

void EffectPools::SpawnWildlifeTokenAt(Vec2 position, float groundY, float scale, int z) {
    Start<WildlifeToken>(zoo, position, groundY, scale, z);
}

void EffectPools::MoveToTrash(GameObject* object) {
    // Tries the pools in turn and stops at the first that owns the object. That pool keeps its
    // reference, so the object outlives its removal from the scene.
    std::apply([object](auto&... pool) { return (pool.FreeGameObject(object) || ...); }, pools);
    object->removeFromParent();
}

} // namespace verdantia
