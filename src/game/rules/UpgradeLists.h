#pragma once

#include "game/rules/Upgrade.h"

#include <array>
#include <bitset>
#include <vector>

namespace verdantia {

class FieldVisitor;

using UpgradeList = std::vector<Upgrade>;
using PlotSet = std::bitset<kPlotCount>;

/// What a scan of the cash upgrades found.
enum class Affordability { Lost = -1, Unchanged, Gained };

/// The five upgrade catalogs, which of their entries are bought, and the multipliers that follow from that.
///
/// The catalogs are built on construction and never resized, so pointers to upgrades stay valid.
class UpgradeLists {
public:
    UpgradeLists();

    void VisitFields(FieldVisitor& visit);

    bool IsPurchasedAutomateProductionUpgrade(int plot) const { return PlotCashUpgrades[plot].front().Bought; }
    /// The factor on every cycle time: a half for each halving bought.
    double GetPurchasedUpgradesProductionSpeedMultiplier();
    /// The plot's own factor times the all-plots factor. The next call overwrites the result.
    const BigNumber& GetPurchasedUpgradesProductionMultiplier(int plot);
    const BigNumber& GetPurchasedUpgradesOnlyAllProductionMultiplier();
    /// The percent points that bought upgrades add to each wildlife token's profit.
    int GetPurchasedProfitPerToken() const;

    /// The ten cheapest upgrades on offer in a currency, looking at most ten entries deep into each list.
    std::vector<Upgrade*> ListFirst10(CurrencyKind currency, PlotSet boughtPlots);
    /// Updates the `Affordable` flag of the first cash upgrade on which it is wrong, and says which way it went.
    Affordability UpdateFirstAffordable(const BigNumber& cash, PlotSet boughtPlots);

    void MarkBought(Upgrade& upgrade);
    /// Takes back every cash and token upgrade.
    void ResetUpgrades();
    void MarkMultipliersDirty();

    std::array<UpgradeList, kPlotCount> PlotCashUpgrades;
    UpgradeList AllCashUpgrades;
    std::array<UpgradeList, kPlotCount> PlotTokenUpgrades;
    UpgradeList AllTokenUpgrades;
    UpgradeList GemUpgrades;

private:
    // UpgradeCatalogs.cpp
    void SetupPlotTargetCashUpgrades();
    void SetupAllTargetCashUpgrades();
    void SetupPlotTargetTokenUpgrades();
    void SetupAllTargetTokenUpgrades();
    void SetupGemUpgrades();

    void VisitList(FieldVisitor& visit, const std::string& key, UpgradeList& list);

    double PurchasedSpeedMultiplier = 1;
    bool PurchasedSpeedMultiplierDirty = true;
    BigNumber PurchasedAllProductionMultiplier;
    bool PurchasedAllProductionMultiplierDirty = true;
    std::array<BigNumber, kPlotCount> PurchasedPlotProductionMultiplier;
    PlotSet PurchasedPlotProductionMultiplierDirty = PlotSet().set();
    BigNumber combinedMultiplier;
};

} // namespace verdantia
