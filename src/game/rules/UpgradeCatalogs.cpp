/*
 * Fills the upgrade lists: per plot and for all plots, priced in cash, wildlife tokens or gems.
 * Most come from tables of short rows, which Append turns into upgrades at the end of a list; the
 * cash list of a plot is computed from two prices instead. The setup methods add to their lists
 * without clearing them, so running one twice would double its entries.
 */
#include "game/rules/UpgradeLists.h"

#include <span>

// The game's balance. A bought upgrade is saved as its position in its list, so entries may only ever be appended.
// Cash prices are in hundredths.

namespace verdantia {

namespace {

// One table row. It names neither currency nor target, because these are the same for a whole
// table and are supplied when it is appended.
struct Entry {
    std::string_view price;
    UpgradeKind kind = UpgradeKind::Automate;
    int value = 0;
};

constexpr Entry Times(std::string_view price, int factor) {
    return {price, UpgradeKind::MultiplyProduction, factor};
}

// The value stays 0, as the kind alone says what the upgrade does.
constexpr Entry Halve(std::string_view price) {
    return {price, UpgradeKind::HalveCycle};
}

constexpr Entry Profit(std::string_view price, int percent) {
    return {price, UpgradeKind::ProfitPerToken, percent};
}

constexpr Entry Spawn(std::string_view price, int animals) {
    return {price, UpgradeKind::SpawnAnimals, animals};
}

/// The rest of a plot's cash list follows from these two prices.
struct PlotCashPrices {
    // The price of the Automate upgrade, at position 0 of the list.
    std::string_view automation;
    // The price at position 1, from which all later ones are made by adding zeros.
    std::string_view firstMultiplier;
};

// One automation and 97 multipliers. Saves refer to positions up to 97, so a lower count would
// leave some of them past the end of the list.
constexpr int kPlotCashUpgradeCount = 98;

constexpr PlotCashPrices kPlotCashPrices[kPlotCount] = {
    {.automation = "5e4", .firstMultiplier = "2.4e7"},       {.automation = "1.1e6", .firstMultiplier = "4.8e7"},
    {.automation = "8e6", .firstMultiplier = "7.7e7"},       {.automation = "4.7e7", .firstMultiplier = "2.6e8"},
    {.automation = "1.9e10", .firstMultiplier = "1.25e11"},  {.automation = "3.05e12", .firstMultiplier = "1.62e13"},
    {.automation = "1.95e15", .firstMultiplier = "9.59e15"}, {.automation = "6.5e19", .firstMultiplier = "3.3e20"},
    {.automation = "7.2e23", .firstMultiplier = "4.55e24"},
};

// The rows rise in price, but they need not: a cheaper upgrade added later still goes at the end,
// and CompareUpgrades can sort it into its place for the menu.
constexpr Entry kAllCashEntries[] = {
    Halve("4e6"),        Halve("4e9"),         Times("4.5e12", 2),   Halve("4e15"),       Times("4.5e18", 2),
    Profit("1e19", 1),   Times("4.5e21", 2),   Profit("1e22", 1),    Times("6e24", 3),    Profit("4e27", 2),
    Profit("4.5e30", 2), Profit("4e33", 2),    Times("1.3e37", 7),   Times("4.5e39", 2),  Times("4.5e42", 2),
    Times("4.5e45", 2),  Times("6e48", 3),     Times("4.5e51", 2),   Times("1.3e55", 7),  Times("1.5e58", 5),
    Times("1e62", 7),    Times("1e68", 9),     Times("1e74", 11),    Times("1e77", 13),   Times("1e80", 15),
    Times("1e86", 3),    Times("3e89", 3),     Times("2.2e93", 2),   Times("4.5e96", 2),  Times("5e100", 2),
    Times("1e102", 6),   Times("1e104", 5),    Times("6e109", 3),    Times("1e113", 3),   Times("4e118", 3),
    Times("3.5e121", 5), Times("7e121", 2),    Times("6.66e124", 6), Times("1e125", 3),   Times("1e129", 5),
    Times("9e131", 2),   Times("4.44e136", 4), Times("5e140", 3),    Times("3e143", 3),   Times("2e146", 3),
    Times("4.5e151", 2), Times("5e157", 4),    Times("5.25e160", 3), Times("9e163", 3),   Times("2.5e166", 2),
    Times("7.5e166", 2), Times("2.5e169", 2),  Times("7.5e169", 2),  Times("2.5e172", 2), Times("7.5e172", 2),
};

/// A plot's token list is its head, the spawns common to all plots, and a x3 at each price of its tail.
struct PlotTokenEntries {
    // An initializer_list does not own its rows. They live as long as the table because the table
    // is a namespace-scope array initialised directly with braces; an entry put together inside a
    // function would lose its rows when that function returns.
    std::initializer_list<Entry> head;
    // Each plot must give all eight prices. A missing one would leave an empty text at the end,
    // which would still be appended as an upgrade.
    std::string_view tail[8];
};

// These come between head and tail, so one more row here would move the saved position of every
// tail entry on every plot.
constexpr Entry kCommonTokenSpawns[] = {
    Spawn("5e69", 10), Spawn("2.5e76", 25), Spawn("1e102", 25), Spawn("2e129", 25), Spawn("2e153", 25),
};

// The rows are in plot order, as the plot number is the index. The lists differ in length: plot 0
// gets 1 + 5 + 8 = 14 entries and plot 1 gets 7 + 5 + 8 = 20. A longer head would shift everything
// behind it.
const PlotTokenEntries kPlotTokenEntries[kPlotCount] = {
    {.head = {Times("5e17", 3)}, .tail = {"6e52", "8e56", "2e60", "7.6e67", "5.05e74", "7.28e80", "5e116", "1e138"}},
    {.head = {Spawn("2.5e7", 10), Spawn("2.5e8", 40), Spawn("2.5e10", 50), Times("2e14", 3), Spawn("5e21", 75),
              Spawn("1e31", 100), Spawn("3e61", 30)},
     .tail = {"1e53", "1e54", "2e60", "1e66", "1e72", "1.3e79", "1e114", "1e138"}},
    {.head = {Spawn("3e7", 10), Spawn("3e8", 40), Spawn("3e10", 50), Times("5e14", 3), Spawn("6e21", 75),
              Spawn("1e32", 100), Spawn("3.5e61", 30)},
     .tail = {"1e47", "3e54", "2e60", "4e66", "5e72", "2.3e79", "1e115", "1e138"}},
    {.head = {Spawn("3.5e7", 10), Spawn("3.5e8", 40), Spawn("3.5e10", 50), Times("2e15", 3), Spawn("7e21", 75),
              Spawn("4e61", 30)},
     .tail = {"2e47", "8e54", "2e60", "1.2e67", "1.1e73", "4.1e79", "2e115", "1e138"}},
    {.head = {Spawn("4e7", 10), Spawn("4e8", 40), Spawn("4e10", 50), Times("5e15", 3), Spawn("8e21", 75),
              Spawn("4.5e61", 30)},
     .tail = {"6e47", "3e55", "2e60", "2e67", "3.3e73", "8.1e79", "5e115", "1e138"}},
    {.head = {Times("1e16", 3), Spawn("9e21", 75)},
     .tail = {"2e48", "8e55", "2e60", "2.8e67", "1.01e74", "1.73e80", "1e116", "1e138"}},
    {.head = {Times("2e16", 3), Spawn("5e61", 30)},
     .tail = {"3e49", "1.5e56", "2e60", "3.6e67", "2.02e74", "3.43e80", "2e116", "1e138"}},
    {.head = {Times("5e16", 3)}, .tail = {"4e50", "3e56", "2e60", "5.2e67", "3.03e74", "4.89e80", "3e116", "1e138"}},
    {.head = {Times("2e17", 3)}, .tail = {"2e52", "5e56", "2e60", "6.4e67", "4.04e74", "6.19e80", "4e116", "1e138"}},
};

constexpr Entry kAllTokenEntries[] = {
    Times("1e1", 3),    Profit("1e2", 2),     Profit("1e3", 2),   Times("1e4", 3),   Times("1e5", 4),
    Times("1e6", 2),    Times("1e7", 5),      Profit("1e8", 2),   Times("1e9", 2),   Times("1e11", 6),
    Times("1e12", 3),   Times("1e22", 15),    Profit("1e33", 10), Times("1e34", 15), Times("1e36", 3),
    Times("1e40", 5),   Times("1e42", 5),     Profit("5e53", 10), Times("1e62", 5),  Times("1e65", 7),
    Times("7e68", 7),   Times("4e84", 14),    Times("1.4e88", 5), Times("4e90", 3),  Times("1.4e94", 4),
    Times("2.4e97", 5), Times("3.33e110", 3), Times("2e138", 19),
};

// The prices are in gems and the values are the seconds skipped, so 10 gems skip four hours.
constexpr Entry kTimeSkips[] = {
    {"5", UpgradeKind::SkipOneHour, kSecondsPerHour},
    {"10", UpgradeKind::SkipFourHours, 4 * kSecondsPerHour},
    {"25", UpgradeKind::SkipOneDay, kSecondsPerDay},
    {"75", UpgradeKind::SkipFiveDays, 5 * kSecondsPerDay},
};

// Adds the rows in table order behind what the list already holds, so an upgrade's position is the
// earlier size of the list plus the row's index.
void Append(UpgradeList& list, CurrencyKind currency, int target, std::span<const Entry> entries) {
    for (const Entry& entry : entries) list.emplace_back(entry.price, currency, target, entry.kind, entry.value);
}

} // namespace

void UpgradeLists::SetupPlotTargetCashUpgrades() {
    for (int plot = 0; plot < kPlotCount; ++plot) {
        UpgradeList& list = PlotCashUpgrades[plot];
        // Makes room for all 98 entries at once, so the list does not reallocate while it is
        // filled.
        list.reserve(kPlotCashUpgradeCount);
        list.emplace_back(kPlotCashPrices[plot].automation, CurrencyKind::Cash, plot, UpgradeKind::Automate, 0);

        // The loop raises the price by appending zeros, which needs it written out in digits: a
        // zero added to "2.4e7" would turn the exponent into 70 instead of multiplying by ten.
        std::string price = BigNumber(kPlotCashPrices[plot].firstMultiplier).ToString();
        for (int position = 1; position < kPlotCashUpgradeCount; ++position) {
            // Positions 6, 10, 14 and so on up to 94 multiply by 6, the others by 3. Position 2
            // has the same remainder, so the first test is what keeps it at 3.
            const int factor = position > 2 && position % 4 == 2 ? 6 : 3;
            list.emplace_back(price, CurrencyKind::Cash, plot, UpgradeKind::MultiplyProduction, factor);
            // The price grows ten billion times after the first multiplier and a thousand times
            // after each later one. Plot 0 goes 2.4e7, 2.4e17, 2.4e20 and reaches 2.4e302 at
            // position 97.
            price.append(position == 1 ? 10 : 3, '0');
        }
    }
}

void UpgradeLists::SetupAllTargetCashUpgrades() {
    Append(AllCashUpgrades, CurrencyKind::Cash, kAllPlots, kAllCashEntries);
}

void UpgradeLists::SetupPlotTargetTokenUpgrades() {
    for (int plot = 0; plot < kPlotCount; ++plot) {
        UpgradeList& list = PlotTokenUpgrades[plot];
        // Head, common spawns, then tail: this order fixes the saved positions. On plot 0 the head
        // is at 0, the spawns are at 1 to 5 and the tail is at 6 to 13.
        Append(list, CurrencyKind::WildlifeTokens, plot, kPlotTokenEntries[plot].head);
        Append(list, CurrencyKind::WildlifeTokens, plot, kCommonTokenSpawns);
        for (std::string_view price : kPlotTokenEntries[plot].tail) {
            list.emplace_back(price, CurrencyKind::WildlifeTokens, plot, UpgradeKind::MultiplyProduction, 3);
        }
    }
}

void UpgradeLists::SetupAllTargetTokenUpgrades() {
    Append(AllTokenUpgrades, CurrencyKind::WildlifeTokens, kAllPlots, kAllTokenEntries);
}

void UpgradeLists::SetupGemUpgrades() {
    Append(GemUpgrades, CurrencyKind::Gems, kAllPlots, kTimeSkips);
    // Upgrades are made with StaysBought set, so this has to follow the append; it lets the same
    // time skip be bought again and again.
    for (Upgrade& skip : GemUpgrades) skip.StaysBought = false;
}

} // namespace verdantia
