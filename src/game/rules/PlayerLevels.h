#pragma once

namespace verdantia {

class FieldVisitor;

/// The player's level and the stars on their way to it. Every tenth level is a milestone with a gift.
class PlayerLevels {
public:
    void VisitFields(FieldVisitor& visit);

    /// The stars it takes to leave the present level.
    int GetPlayerLevelStarsRequired() const;
    int GetPlayerLevelMilestonesReached() const { return PlayerLevel / kLevelsPerMilestone; }
    static int GetPlayerLevelMilestoneRequiredNumOfLevels(int milestone) { return milestone * kLevelsPerMilestone; }

    int PlayerLevel = 0;
    /// Stars collected towards the next level.
    int PlayerLevelCounter = 0;
    int PlayerLevelMilestonesGiftCollected = 0;

    /// Cash collections gather into a batch, whose stars then fly from the last plot collected to the HUD.
    int PlayerLevelCollectStarsStackCur = 0;
    int PlayerLevelCollectStarsStackMax = kSmallestFirstStarBatch;
    int PlayerLevelCollectStarsRemaining = 0;
    int PlayerLevelCollectStarsFromPlot = 0;

    /// A random size for a game's first batch of stars.
    static int DrawFirstStarBatchSize();

private:
    static constexpr int kLevelsPerMilestone = 10;
    static constexpr int kSmallestFirstStarBatch = 5;
};

} // namespace verdantia
