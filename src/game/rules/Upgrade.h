#pragma once

#include "game/rules/BigNumber.h"
#include "game/rules/Ids.h"

namespace verdantia {

/// Anything bought with cash, wildlife tokens or gems.
class Purchasable {
public:
    Purchasable() = default;
    Purchasable(std::string_view priceText, CurrencyKind currency);
    virtual ~Purchasable() = default;

    /// Hundredths of cash, whole tokens or gems.
    BigNumber Price;
    /// The price again when it is in gems, otherwise 0.
    int GemPrice = 0;
    CurrencyKind Currency = CurrencyKind::Cash;
    /// False for what can be bought again and again.
    bool StaysBought = true;
};

/// A purchase that improves one plot or all of them until the next release.
class Upgrade : public Purchasable {
public:
    Upgrade() = default;
    Upgrade(std::string_view priceText, CurrencyKind currency, int target, UpgradeKind kind, int value);

    bool Bought = false;
    /// By kind: a factor, percent points, a number of animals or seconds.
    int Value = 0;
    UpgradeKind Kind = UpgradeKind::Automate;
    /// A plot, or `kAllPlots`.
    int Target = 0;
    /// Whether the cash covered it when last compared; a change drives the menu button's badge.
    bool Affordable = false;
};

/// The order of the upgrades menu: cheapest first, then all-plots upgrades, then by plot.
bool CompareUpgrades(const Upgrade* a, const Upgrade* b);

} // namespace verdantia
