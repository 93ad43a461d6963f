#pragma once

#include "game/rules/BigNumber.h"

#include <cstdint>

/// The arithmetic of a plot's cash cycles. Every division drops its remainder, so the order of the steps matters.

namespace verdantia {

/// Everything that raises what a plot's animals earn.
struct ProductionBonuses {
    int milestones = 0;
    int specialists = 0;
    int animalRank = 0;
    int friendsPercent = 0;
    bool hotdog = false;
    /// The product of the bought upgrades.
    BigNumber upgradeFactor{1};
    BigNumber tokenPercent;

    bool operator==(const ProductionBonuses&) const = default;

    /// Multiplies by the plain factors: milestones, upgrades, specialists and rank.
    void ApplyFactors(BigNumber& amount) const;
    /// Applies the factors, then the two percentages one after the other, then the hot dog.
    void Apply(BigNumber& amount, BigNumber& scratch) const;
};

/// The cash of one cycle, worked out again only when something it depends on has changed.
class CycleOutput {
public:
    const BigNumber& Get(const BigNumber& cashPerAnimal, int animals, const ProductionBonuses& bonuses);

private:
    BigNumber knownCashPerAnimal;
    int knownAnimals = 0;
    ProductionBonuses knownBonuses;
    BigNumber output;
    BigNumber scratch;
};

/// Lets `seconds` pass for a running cycle and returns how many cycles ended. One that does not repeat ends once and
/// leaves `timeLeft` at 0.
uint64_t AdvanceCycle(double& timeLeft, double seconds, double cycleSeconds, bool repeats);

/// Turns an amount a cycle into an amount a second, counting only whole cycles a second or whole seconds a cycle.
void ConvertToPerSecond(BigNumber& amount, double cycleSeconds);

} // namespace verdantia
