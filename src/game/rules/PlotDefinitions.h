#pragma once

#include "game/rules/BigNumber.h"

#include <string_view>

/// What the nine plots cost and earn before any bonus, and how their prices grow.

namespace verdantia {

/// The amounts are `BigNumber` literals in hundredths of cash.
struct PlotDefinition {
    std::string_view price;
    /// The price once the player has owned all nine plots; empty when it stays the same.
    std::string_view laterPrice;
    std::string_view spawnPrice;
    std::string_view cashPerAnimal;
    int growthPercent = 0;
    float cycleSeconds = 0;
};

const PlotDefinition& GetPlotDefinition(int plot);

BigNumber GetPlotPurchasePrice(int plot, bool allPlotsUnlocked);

/// Raises the price as each of `animals` purchases does, dropping the remainder every time.
void GrowSpawnPrice(BigNumber& price, int growthPercent, int animals = 1);

} // namespace verdantia
