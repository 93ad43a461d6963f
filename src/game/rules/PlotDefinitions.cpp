/*
 * Holds the table of what each plot costs and earns, and answers price questions from it. The
 * lookups index the table directly, so a plot must be from 0 to kPlotCount - 1.
 */
#include "game/rules/PlotDefinitions.h"

#include "game/rules/Ids.h"

namespace verdantia {
namespace {

// clang-format off
constexpr PlotDefinition kPlots[kPlotCount] = {
    // price   later   spawn     per animal   growth  cycle
    {"0",      "",     "400",    "100",       10,     0.7f},
    {"6000",   "",     "6000",   "1200",      20,     5},
    {"72000",  "",     "72000",  "15000",     30,     15},
    {"4.5e6",  "",     "4.5e6",  "1.125e6",   40,     45},
    {"2e9",    "",     "2e8",    "6.75e7",    50,     135},
    {"3.5e11", "",     "3.5e9",  "1.0125e9",  60,     405},
    {"2.2e14", "",     "2.2e10", "6.075e10",  70,     1215},
    {"5e17",   "6e18", "6e10",   "9.1125e11", 80,     3645},
    {"3e21",   "9e22", "9e12",   "5.4675e13", 90,     10935},
};
// clang-format on

} // namespace

const PlotDefinition& GetPlotDefinition(int plot) {
    return kPlots[plot];
}

BigNumber GetPlotPurchasePrice(int plot, bool allPlotsUnlocked) {
    const PlotDefinition& definition = kPlots[plot];
    // Once all plots are unlocked, plot 7 costs 6e18 instead of 5e17, while plots 0 to 6 have no
    // later price and keep their first.
    return BigNumber(allPlotsUnlocked && !definition.laterPrice.empty() ? definition.laterPrice : definition.price);
}

void GrowSpawnPrice(BigNumber& price, int growthPercent, int animals) {
    // Goes purchase by purchase instead of using a power, so that buying in bulk ends at the same
    // price as buying singly: 400 at 10 percent becomes 440, 484, then 532, the remainder of 532.4
    // being dropped.
    for (int i = 0; i < animals; ++i) {
        price *= 100 + growthPercent;
        price /= 100;
    }
}

} // namespace verdantia
