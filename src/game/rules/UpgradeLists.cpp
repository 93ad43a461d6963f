/*
 * Tracks which upgrades are bought and derives production, speed and token-profit factors from
 * them. The `Bought` flags in the lists are the source of truth; the multipliers are caches that a
 * dirty flag marks stale and the next getter call rebuilds. Code that changes a `Bought` flag must
 * therefore also mark the matching cache, as `MarkBought`, `ResetUpgrades` and the decoding in
 * `VisitList` do. Offers and affordability are read straight from the lists.
 */
#include "game/rules/UpgradeLists.h"

#include "game/rules/FieldVisitor.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace verdantia {

namespace {

constexpr size_t kListedUpgrades = 10;

// Multiplies in place, so the caller must set `product` to 1 first; bought values 3 and 2 then
// give 6.
void MultiplyByBought(BigNumber& product, const UpgradeList& list) {
    for (const Upgrade& upgrade : list) {
        if (upgrade.Bought && upgrade.Kind == UpgradeKind::MultiplyProduction) product *= upgrade.Value;
    }
}

void AppendFirstUnbought(std::vector<Upgrade*>& candidates, UpgradeList& list) {
    // The limit counts from what is already there: with 7 candidates it is 17, so each list can
    // add ten of its own.
    const size_t limit = candidates.size() + kListedUpgrades;
    for (Upgrade& upgrade : list) {
        if (candidates.size() == limit) return;
        if (!upgrade.Bought) candidates.push_back(&upgrade);
    }
}

// Flips at most one flag and returns, so several changes take several calls. With a price of 50,
// 60 in cash and the flag unset, the result is `Gained`; if cash then falls to 40, it is `Lost`.
Affordability UpdateFirstAffordableIn(UpgradeList& list, const BigNumber& cash) {
    for (Upgrade& upgrade : list) {
        if (upgrade.Bought || upgrade.Affordable == (cash >= upgrade.Price)) continue;
        upgrade.Affordable = !upgrade.Affordable;
        return upgrade.Affordable ? Affordability::Gained : Affordability::Lost;
    }
    return Affordability::Unchanged;
}

void TakeBack(UpgradeList& list) {
    for (Upgrade& upgrade : list) upgrade.Bought = upgrade.Affordable = false;
}

/// The positions of the bought upgrades, as in "0,3,7".
std::string EncodeBought(const UpgradeList& list) {
    std::string text;
    // Positions are written, not identities, so reordering a catalog or inserting into it changes
    // which upgrades an existing text refers to.
    for (size_t position = 0; position < list.size(); ++position) {
        if (!list[position].Bought) continue;
        if (!text.empty()) text += ',';
        text += std::to_string(position);
    }
    return text;
}

// Replaces the bought state completely. A bad entry is skipped while the others still count: for a
// list of 20, "0,99,3" marks 0 and 3 and returns false.
bool DecodeBought(UpgradeList& list, std::string_view text) {
    TakeBack(list);
    bool intact = true;
    while (!text.empty()) {
        const std::string_view entry = text.substr(0, text.find(','));
        // The last entry may have no comma after it, so the length is capped at what is left.
        text.remove_prefix(std::min(entry.size() + 1, text.size()));

        size_t position = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), position);
        // Checking `end` rejects trailing characters as in "3x", and the bound keeps the index
        // inside the list.
        const bool valid = error == std::errc() && end == entry.data() + entry.size() && position < list.size();
        if (valid) list[position].Bought = true;
        intact = intact && valid;
    }
    return intact;
}

} // namespace

UpgradeLists::UpgradeLists() {
    SetupPlotTargetCashUpgrades();
    SetupAllTargetCashUpgrades();
    SetupPlotTargetTokenUpgrades();
    SetupAllTargetTokenUpgrades();
    SetupGemUpgrades();
}

void UpgradeLists::VisitFields(FieldVisitor& visit) {
    for (int plot = 0; plot < kPlotCount; ++plot) {
        VisitList(visit, fmt::format("PurchasedPlotCashUpgrades{}", plot), PlotCashUpgrades[plot]);
        VisitList(visit, fmt::format("PurchasedPlotTokenUpgrades{}", plot), PlotTokenUpgrades[plot]);
    }
    VisitList(visit, "PurchasedAllCashUpgrades", AllCashUpgrades);
    VisitList(visit, "PurchasedAllTokenUpgrades", AllTokenUpgrades);
}

void UpgradeLists::VisitList(FieldVisitor& visit, const std::string& key, UpgradeList& list) {
    visit.Encoded(key, EncodeBought(list), "", [&](const std::string& text) {
        MarkMultipliersDirty();
        return DecodeBought(list, text);
    });
}

// Starts from 1 and halves per purchase, so three halvings give 0.125. Only `AllCashUpgrades` is
// searched.
double UpgradeLists::GetPurchasedUpgradesProductionSpeedMultiplier() {
    if (std::exchange(PurchasedSpeedMultiplierDirty, false)) {
        PurchasedSpeedMultiplier = 1;
        for (const Upgrade& upgrade : AllCashUpgrades) {
            if (upgrade.Bought && upgrade.Kind == UpgradeKind::HalveCycle) PurchasedSpeedMultiplier /= 2;
        }
    }
    return PurchasedSpeedMultiplier;
}

const BigNumber& UpgradeLists::GetPurchasedUpgradesOnlyAllProductionMultiplier() {
    if (std::exchange(PurchasedAllProductionMultiplierDirty, false)) {
        PurchasedAllProductionMultiplier = 1;
        MultiplyByBought(PurchasedAllProductionMultiplier, AllCashUpgrades);
        MultiplyByBought(PurchasedAllProductionMultiplier, AllTokenUpgrades);
    }
    return PurchasedAllProductionMultiplier;
}

const BigNumber& UpgradeLists::GetPurchasedUpgradesProductionMultiplier(int plot) {
    BigNumber& ofPlot = PurchasedPlotProductionMultiplier[plot];
    if (PurchasedPlotProductionMultiplierDirty[plot]) {
        ofPlot = 1;
        MultiplyByBought(ofPlot, PlotCashUpgrades[plot]);
        MultiplyByBought(ofPlot, PlotTokenUpgrades[plot]);
        PurchasedPlotProductionMultiplierDirty.reset(plot);
    }
    // Works on a copy, because multiplying the plot's cache itself would compound the all-plots
    // factor on each call. A plot factor of 6 and an all-plots factor of 10 return 60 and leave 6
    // cached.
    combinedMultiplier = ofPlot;
    return combinedMultiplier *= GetPurchasedUpgradesOnlyAllProductionMultiplier();
}

int UpgradeLists::GetPurchasedProfitPerToken() const {
    int percent = 0;
    for (const UpgradeList* list : {&AllCashUpgrades, &AllTokenUpgrades}) {
        for (const Upgrade& upgrade : *list) {
            if (upgrade.Bought && upgrade.Kind == UpgradeKind::ProfitPerToken) percent += upgrade.Value;
        }
    }
    return percent;
}

// Gem upgrades come back in list order, cash and token upgrades sorted. The pointers lead into the
// catalogs, so changes made through them reach the stored upgrades.
std::vector<Upgrade*> UpgradeLists::ListFirst10(CurrencyKind currency, PlotSet boughtPlots) {
    std::vector<Upgrade*> candidates;
    if (currency == CurrencyKind::Gems) AppendFirstUnbought(candidates, GemUpgrades);
    if (currency != CurrencyKind::Cash && currency != CurrencyKind::WildlifeTokens) return candidates;

    const bool cash = currency == CurrencyKind::Cash;
    for (int plot = 0; plot < kPlotCount; ++plot) {
        if (boughtPlots[plot]) AppendFirstUnbought(candidates, cash ? PlotCashUpgrades[plot] : PlotTokenUpgrades[plot]);
    }
    AppendFirstUnbought(candidates, cash ? AllCashUpgrades : AllTokenUpgrades);
    // Stable, so among equals lower plots come before higher ones and the all-plots entries come
    // last.
    std::stable_sort(candidates.begin(), candidates.end(), CompareUpgrades);
    candidates.resize(std::min(candidates.size(), kListedUpgrades));
    return candidates;
}

Affordability UpgradeLists::UpdateFirstAffordable(const BigNumber& cash, PlotSet boughtPlots) {
    // Stops at the first plot not bought, so plots beyond a gap are not examined.
    for (int plot = 0; plot < kPlotCount && boughtPlots[plot]; ++plot) {
        const Affordability change = UpdateFirstAffordableIn(PlotCashUpgrades[plot], cash);
        if (change != Affordability::Unchanged) return change;
    }
    return UpdateFirstAffordableIn(AllCashUpgrades, cash);
}

void UpgradeLists::MarkBought(Upgrade& upgrade) {
    if (upgrade.StaysBought) upgrade.Bought = true;
    if (upgrade.Kind == UpgradeKind::HalveCycle) PurchasedSpeedMultiplierDirty = true;
    if (upgrade.Kind != UpgradeKind::MultiplyProduction) return;

    if (upgrade.Target == kAllPlots) {
        PurchasedAllProductionMultiplierDirty = true;
    } else {
        // `Target` serves as the bit position here and must be a valid plot index, which is why
        // `kAllPlots` is handled first.
        PurchasedPlotProductionMultiplierDirty.set(upgrade.Target);
    }
}

void UpgradeLists::ResetUpgrades() {
    for (UpgradeList& list : PlotCashUpgrades) TakeBack(list);
    for (UpgradeList& list : PlotTokenUpgrades) TakeBack(list);
    TakeBack(AllCashUpgrades);
    TakeBack(AllTokenUpgrades);
    MarkMultipliersDirty();
}

void UpgradeLists::MarkMultipliersDirty() {
    PurchasedSpeedMultiplierDirty = true;
    PurchasedAllProductionMultiplierDirty = true;
    PurchasedPlotProductionMultiplierDirty.set();
}

} // namespace verdantia
