/*
 * Works out what a plot earns in a cycle, how many cycles end in a stretch of time, and what that
 * makes a second. CycleOutput multiplies the cash per animal by the animals, runs the result
 * through ProductionBonuses and keeps it until an input changes.
 */
#include "game/rules/Production.h"

#include "game/rules/Milestones.h"

#include <algorithm>

namespace verdantia {
namespace {

constexpr int kHotdogFactor = 4;

// Adds a percentage of the amount to itself: 250 at 10 percent becomes 275. The share is built in
// `scratch`, which must be a different object, because `amount` is still needed whole for the
// final addition.
template <typename Percent>
void AddPercent(BigNumber& amount, const Percent& percent, BigNumber& scratch) {
    scratch = amount;
    scratch *= percent;
    scratch /= 100;
    amount += scratch;
}

} // namespace

void ProductionBonuses::ApplyFactors(BigNumber& amount) const {
    Milestones::ApplyMilestoneMultipliers(amount, milestones);
    amount *= upgradeFactor;
    amount *= specialists + 1;
    if (animalRank > 0) amount *= animalRank + 1;
}

void ProductionBonuses::Apply(BigNumber& amount, BigNumber& scratch) const {
    ApplyFactors(amount);
    // The second percentage also raises what the first one added: 1000 with 10 and then 20 percent
    // becomes 1100, then 1320, not 1300.
    AddPercent(amount, tokenPercent, scratch);
    AddPercent(amount, friendsPercent, scratch);
    if (hotdog) amount *= kHotdogFactor;
}

// The returned reference is to the member, so the next call with other inputs changes what it
// refers to.
const BigNumber& CycleOutput::Get(const BigNumber& cashPerAnimal, int animals, const ProductionBonuses& bonuses) {
    if (animals == knownAnimals && cashPerAnimal == knownCashPerAnimal && bonuses == knownBonuses) return output;

    knownCashPerAnimal = cashPerAnimal;
    knownAnimals = animals;
    knownBonuses = bonuses;
    output = cashPerAnimal;
    output *= animals;
    bonuses.Apply(output, scratch);
    return output;
}

uint64_t AdvanceCycle(double& timeLeft, double seconds, double cycleSeconds, bool repeats) {
    // The time that runs on past the end of the present cycle, taken before `timeLeft` is lowered.
    // With 2 seconds left, 13 passing and a cycle of 5, the rest is 11: two more whole cycles end,
    // 4 seconds are left and the result is 3.
    double rest = seconds - timeLeft;
    timeLeft -= std::min(seconds, timeLeft);
    if (timeLeft > 0) return 0;
    if (!repeats) return 1;

    const auto wholeCycles = static_cast<uint64_t>(rest / cycleSeconds);
    rest -= cycleSeconds * static_cast<double>(wholeCycles);
    timeLeft = cycleSeconds - std::clamp(rest, 0.0, cycleSeconds);
    if (timeLeft > 0) return 1 + wholeCycles;

    // Rounding left a whole cycle in the rest.
    timeLeft = cycleSeconds;
    return 2 + wholeCycles;
}

void ConvertToPerSecond(BigNumber& amount, double cycleSeconds) {
    if (cycleSeconds <= 1) {
        // A cycle of 0.35 seconds counts as 2 a second, and one of 2.5 seconds divides by 2. The
        // length must be above 0.
        amount *= static_cast<uint64_t>(1 / cycleSeconds);
    } else {
        amount /= static_cast<uint64_t>(cycleSeconds);
    }
}

} // namespace verdantia
