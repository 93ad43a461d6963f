#pragma once

#include "game/rules/BigNumber.h"

namespace verdantia {

/// The animal counts at which a plot improves, numbered from 1 and the same for every plot. The first four halve the
/// cycle; the others multiply production.
class Milestones {
public:
    static constexpr int kSpeedMilestoneCount = 4;
    static constexpr int kLastMilestone = 64;

    static int GetMilestoneRequiredNumOfAnimals(int milestone);
    /// The milestones that a plot of this many animals has reached.
    static int GetMilestonesReachedBy(int animals);
    static int GetProductionMultiplierForMilestone(int milestone);

    /// Multiplies `amount` by the production factors of the first `reached` milestones.
    static void ApplyMilestoneMultipliers(BigNumber& amount, int reached);
    /// How far a plot has come from its last milestone to the next, from 0 to 1.
    static float GetMilestoneProgress(int reached, int animals);
};

} // namespace verdantia
