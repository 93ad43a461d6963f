/*
 * Turns animal counts into milestones and milestones into production multipliers. The required
 * counts come from a few evenly spaced runs, and the reached milestone and the progress to the
 * next are both worked out from them.
 */
#include "game/rules/Milestones.h"

#include <algorithm>

namespace verdantia {
namespace {

/// Milestones `first` to `last`, evenly spaced from `animals` on.
struct MilestoneRun {
    int first;
    int last;
    int animals;
    int step;
};

// The runs must join without gaps and their counts must rise, as the search for the reached
// milestone stops at the first one not met. Milestone 22 needs 100 + 19 x 100 = 2000 animals, and
// 23 starts the next run at 2250.
constexpr MilestoneRun kRuns[] = {
    {1, 2, 25, 25},      {3, 22, 100, 100},   {23, 42, 2250, 250},
    {43, 52, 7200, 200}, {53, 62, 9100, 100}, {63, 63, 99999, 0},
};
constexpr int kAnimalsBeyondTheRuns = 1'000'000;

// Must stay sorted, because it is looked up by binary search.
constexpr int kFivefoldMilestones[] = {12, 22, 26, 30, 34, 38, 42, 62};
constexpr int kTenfoldMilestone = 63;

} // namespace

int Milestones::GetMilestoneRequiredNumOfAnimals(int milestone) {
    for (const MilestoneRun& run : kRuns) {
        if (milestone >= run.first && milestone <= run.last) return run.animals + (milestone - run.first) * run.step;
    }
    return kAnimalsBeyondTheRuns;
}

int Milestones::GetMilestonesReachedBy(int animals) {
    int reached = 0;
    while (reached < kLastMilestone && GetMilestoneRequiredNumOfAnimals(reached + 1) <= animals) ++reached;
    return reached;
}

int Milestones::GetProductionMultiplierForMilestone(int milestone) {
    if (milestone <= kSpeedMilestoneCount || milestone > kTenfoldMilestone) return 1;
    if (milestone == kTenfoldMilestone) return 10;
    return std::ranges::binary_search(kFivefoldMilestones, milestone) ? 5 : 3;
}

void Milestones::ApplyMilestoneMultipliers(BigNumber& amount, int reached) {
    for (int milestone = 1; milestone <= reached; ++milestone) amount *= GetProductionMultiplierForMilestone(milestone);
}

// With 2 reached and 75 animals, the span runs from 50 to 100, which gives 25 / 50 = 0.5.
float Milestones::GetMilestoneProgress(int reached, int animals) {
    const int from = reached > 0 ? GetMilestoneRequiredNumOfAnimals(reached) : 0;
    const int need = GetMilestoneRequiredNumOfAnimals(reached + 1) - from;
    // Past the runs, two neighbouring milestones need the same count, so this avoids a division by
    // zero.
    if (need <= 0) return 1;
    return std::clamp(static_cast<float>(animals - from) / static_cast<float>(need), 0.0f, 1.0f);
}

} // namespace verdantia
