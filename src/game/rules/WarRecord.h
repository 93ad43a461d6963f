#pragma once

#include "game/rules/Ids.h"

#include <string>

namespace verdantia {

class FieldVisitor;

/// The player's ranks and awards in the war seasons, and what each finishing position earns.
class WarRecord {
public:
    static constexpr int kWarRewardGroupCount = 8;
    /// Slot 0 is the award, the others are prizes.
    static constexpr int kWarRewardSlotCount = 4;

    void VisitFields(FieldVisitor& visit);

    static int GetWarRewardsGroupByPosition(int position);
    static WarReward GetWarRewardType(int group, int slot);
    static int GetWarRewardCount(int group, int slot);

    /// Counts the trophy or medal of a finishing position, if it has one.
    void AddWarAward(int position);
    /// The four award counts run together, as their digest covers them.
    std::string GetWarAwardsText() const;
    void ClearWarAwards();

    // -1 is unranked.
    int MeWarRank = -1;
    int MeWarRankPrev = -1;
    int MeBestWarRank = -1;
    int MeBestWarRankSeason = -1;
    int MeBestWarRankScore = -1;

    int AwardWarTrophy1stCount = 0;
    int AwardWarTrophy2ndCount = 0;
    int AwardWarTrophy3rdCount = 0;
    int AwardWarMedalCount = 0;

    /// Unlocked avatars already counted for their achievement.
    int AvatarsUnlocked = 0;
};

} // namespace verdantia
