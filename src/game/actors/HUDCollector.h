#pragma once

#include "framework/objects/ArcPath.h"
#include "framework/objects/GameObject.h"

namespace verdantia {

/// An icon that flies from where something was earned to its counter, and tells the zoo when it has arrived.
class HUDCollector : public GameObject {
public:
    enum class Cargo { Cash, Stars, WildlifeToken, MythicalCoins, FossilCoins, WarPoints };

    void Setup(Vec2 start, Vec2 end, int carried = 0);
    bool Tick(float dt) override;

    Cargo GetCargo() const { return cargo; }
    /// How many stars or coins it carries.
    int GetValue() const { return value; }
    virtual bool IsCurved() const { return false; }

protected:
    HUDCollector(Cargo cargo, std::string_view icon, float iconScale = 1);

    /// Goes to the point of the flight at `progress`, from 0 to below 1.
    virtual void Move(float progress) { setPosition(mix(from, to, progress)); }
    virtual void OnDone();

private:
    Cargo cargo;
    int value = 0;
    float elapsed = 0;
    Vec2 from;
    Vec2 to;
};

/// Flies straight to the cash counter, or in an arc to the clown.
class CashCollector : public HUDCollector {
public:
    CashCollector() : HUDCollector(Cargo::Cash, "hud_stats_cash.png") {}

    void Setup(Vec2 start, Vec2 end, bool inAnArc);
    bool IsCurved() const override { return curved; }

private:
    void Move(float progress) override;

    bool curved = false;
    ArcPath path;
};

class StarCollector : public HUDCollector {
public:
    StarCollector() : HUDCollector(Cargo::Stars, "hud_stats_star.png", 0.5f) {}
};

class WildlifeTokenCollector : public HUDCollector {
public:
    WildlifeTokenCollector() : HUDCollector(Cargo::WildlifeToken, "hud_stats_token.png") {}
};

class MythicalCoinCollector : public HUDCollector {
public:
    MythicalCoinCollector() : HUDCollector(Cargo::MythicalCoins, "icon_mythical_coin.png") {}
};

class FossilCoinCollector : public HUDCollector {
public:
    FossilCoinCollector() : HUDCollector(Cargo::FossilCoins, "icon_fossil_coin.png") {}
};

class WarPointsCollector : public HUDCollector {
public:
    WarPointsCollector() : HUDCollector(Cargo::WarPoints, "icon_war_point.png") {}
};

} // namespace verdantia
