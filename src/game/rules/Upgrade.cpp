/*
 * Builds purchases from a price text and orders them for the menu.
 */
#include "game/rules/Upgrade.h"

namespace verdantia {

// GemPrice is worked out from Price, so Price must stay declared before it in the class: members
// are initialised in that order.
Purchasable::Purchasable(std::string_view priceText, CurrencyKind currency)
    : Price(priceText), GemPrice(currency == CurrencyKind::Gems ? static_cast<int>(Price.ToUint64()) : 0),
      Currency(currency) {}

Upgrade::Upgrade(std::string_view priceText, CurrencyKind currency, int target, UpgradeKind kind, int value)
    : Purchasable(priceText, currency), Value(value), Kind(kind), Target(target) {}

bool CompareUpgrades(const Upgrade* a, const Upgrade* b) {
    if (a->Price != b->Price) return a->Price < b->Price;
    // Ranks all-plots upgrades below plot 0, whatever number kAllPlots has.
    const auto place = [](const Upgrade* upgrade) { return upgrade->Target == kAllPlots ? -1 : upgrade->Target; };
    return place(a) < place(b);
}

} // namespace verdantia
