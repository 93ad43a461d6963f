/*
 * Names the level fields for a visitor, with the ranges they must keep, and works out the stars a
 * level costs and the size of a game's first batch. The cost rises in a straight line with the
 * level until it meets a cap.
 */
#include "game/rules/PlayerLevels.h"

#include "game/rules/FieldVisitor.h"
#include "game/rules/Ids.h"

#include <algorithm>
#include <cstdlib>

namespace verdantia {

namespace {

constexpr int kStarsForFirstLevel = 500;
constexpr int kMoreStarsPerLevel = 90;
constexpr int kMostStarsPerLevel = 5000;
constexpr int kLargestStarBatch = 16;
/// Out of anyone's reach; it keeps the arithmetic on a damaged level from overflowing.
constexpr int kMaxLevel = 1'000'000;

} // namespace

void PlayerLevels::VisitFields(FieldVisitor& visit) {
    visit("PlayerLevel", PlayerLevel, {.range = {0, kMaxLevel}});
    visit("PlayerLevelCounter", PlayerLevelCounter, {.range = {0, kMostStarsPerLevel}});
    // One gift for every ten levels, so the bound is the highest level divided by ten: 100,000.
    visit("PlayerLevelMilestonesGiftCollected", PlayerLevelMilestonesGiftCollected,
          {.range = {0, kMaxLevel / kLevelsPerMilestone}});
    visit("PlayerLevelCollectStarsStackCur", PlayerLevelCollectStarsStackCur, {.range = {0, kLargestStarBatch}});
    // Absent, it keeps the random size that setting up the zoo drew.
    visit("PlayerLevelCollectStarsStackMax", PlayerLevelCollectStarsStackMax,
          {.absent = PlayerLevelCollectStarsStackMax, .range = {kSmallestFirstStarBatch, kLargestStarBatch}});
    visit("PlayerLevelCollectStarsRemaining", PlayerLevelCollectStarsRemaining);
    visit("PlayerLevelCollectStarsFromPlot", PlayerLevelCollectStarsFromPlot, {.range = {0, kPlotCount - 1}});
}

int PlayerLevels::GetPlayerLevelStarsRequired() const {
    // Level 10 costs 500 + 90 * 10 = 1400 stars, and from level 50 on the cost stays at 5000. The
    // product is taken before the cap, so it relies on the level's range to fit an int.
    return std::min(kStarsForFirstLevel + kMoreStarsPerLevel * PlayerLevel, kMostStarsPerLevel);
}

int PlayerLevels::DrawFirstStarBatchSize() {
    // The remainder is 0 to 3, so a first batch has 5 to 8 stars, within the range that
    // VisitFields allows.
    return kSmallestFirstStarBatch + std::rand() % 4;
}

} // namespace verdantia
