#pragma once

#include "engine/base/Geometry.h"
#include "game/actors/EffectPool.h"
#include "game/actors/ItemCollectStyle.h"

#include <string_view>
#include <tuple>

namespace verdantia {

class CashCollector;
class CashDrop;
class ConfettiDrop;
class FossilCoinCollector;
class Heart;
class ItemCollect;
class MusicIcon;
class MythicalCoinCollector;
class Node;
class Pawbox;
class StarCollector;
class StarDrop;
class WarPointsCollector;
class WildlifeToken;
class WildlifeTokenCollector;

/// The zoo's short-lived effects, pooled so that play creates no objects once each kind has had its busiest moment.
/// Windows show their effects from the same pools. Points are the zoo's, unless a parent is given.
class EffectPools {
public:
    explicit EffectPools(Node* zoo) : zoo(zoo) {}

    /// A rising, fading reward text. The icon's name may be empty.
    void SpawnItemCollect(Node* parent, Vec2 position, std::string_view text, std::string_view icon,
                          const ItemCollectStyle& style = {});

    // Icons that fly to a counter. The stars and the mythical coins they carry are credited when they arrive.
    void SpawnCashCollector(Vec2 from, Vec2 to, bool curved = false);
    void SpawnStarCollector(Vec2 from, Vec2 to, int stars);
    void SpawnWildlifeTokenCollector(Vec2 from, Vec2 to);
    void SpawnWarPointsCollector(Vec2 from, Vec2 to);
    void SpawnMythicalCoinCollector(Vec2 from, Vec2 to, Node* parent, int coins);
    void SpawnFossilCoinCollector(Vec2 from, Vec2 to, Node* parent, int coins);

    // Drops are thrown at an angle in degrees, counter-clockwise from the right, except that 0 is straight up.
    void SpawnCashDrop(Vec2 position, float angle, float groundY, float speedFactor);
    void SpawnStarDrop(Vec2 position, float angle, float groundY, float speedFactor);
    /// With no parent it falls in the zoo, in front of everything.
    void SpawnConfettiDrop(Vec2 position, float angle, float groundY, float speedFactor, Node* parent);

    void SpawnHeartForMsgWnd(Node* window, Vec2 position);
    void SpawnPawbox();

    /// The tokens of a release that still lie in the zoo, in the order thrown.
    const std::vector<Ref<WildlifeToken>>& ActiveWildlifeTokens() const { return Pool<WildlifeToken>().Active(); }
    bool HasFlyingTokenCollectors() const { return !Pool<WildlifeTokenCollector>().Active().empty(); }

    /// Takes a finished object out of the scene and back into its pool.
    void MoveToTrash(GameObject* object);

protected:
    void SpawnHeartAt(Vec2 position);
    void SpawnMusicIconAt(Vec2 position);
    void SpawnWildlifeTokenAt(Vec2 position, float groundY, float scale, int z);

private:
    template <class... Effects>
    using PoolsOf = std::tuple<EffectPool<Effects>...>;

    template <class Effect>
    const EffectPool<Effect>& Pool() const {
        return std::get<EffectPool<Effect>>(pools);
    }
    /// Takes an object of the kind from its pool and calls its `Setup` with the arguments.
    template <class Effect, class... Args>
    Effect* Start(const Args&... args);

    Node* zoo;
    PoolsOf<ItemCollect, CashCollector, StarCollector, WildlifeTokenCollector, MythicalCoinCollector,
            FossilCoinCollector, WarPointsCollector, Heart, MusicIcon, Pawbox, WildlifeToken, CashDrop, ConfettiDrop,
            StarDrop>
        pools;
};

} // namespace verdantia
