/*
 * Maps a finishing position to a reward group, reads that group's prizes from one fixed table, and
 * keeps the player's ranks and award counts. `AddWarAward` goes through the same lookup as the
 * reward queries, so the trophy or medal it counts agrees with the one they report.
 */
#include "game/rules/WarRecord.h"

#include "game/rules/FieldVisitor.h"

#include <fmt/core.h>

#include <climits>

namespace verdantia {

namespace {

using enum WarReward;

struct Reward {
    WarReward type = None;
    int count = 0;
};

struct RewardGroup {
    int lastPosition;
    Reward slots[WarRecord::kWarRewardSlotCount];
};

// Groups must stay in ascending order of `lastPosition`, and the final `INT_MAX` ends the search
// for every position. Empty braces are slots without a prize.
constexpr RewardGroup kRewardGroups[WarRecord::kWarRewardGroupCount] = {
    {1, {{Trophy1st, 1}, {Gems, 20}, {Pawboxes, 20}, {Spins, 5}}},
    {2, {{Trophy2nd, 1}, {Gems, 15}, {Pawboxes, 15}, {Spins, 4}}},
    {3, {{Trophy3rd, 1}, {Gems, 10}, {Pawboxes, 10}, {Spins, 3}}},
    {10, {{Medal, 1}, {Gems, 5}, {Pawboxes, 5}, {HoursOfCash, 24}}},
    {25, {{}, {Gems, 3}, {Pawboxes, 3}, {HoursOfCash, 12}}},
    {50, {{}, {Gems, 2}, {Pawboxes, 2}, {HoursOfCash, 6}}},
    {100, {{}, {Gems, 1}, {Pawboxes, 1}, {HoursOfCash, 3}}},
    {INT_MAX, {{}, {}, {}, {HoursOfCash, 1}}},
};

// An index out of range yields `None` with count 0, so callers may ask without checking first.
Reward FindReward(int group, int slot) {
    if (group < 0 || group >= WarRecord::kWarRewardGroupCount) return {};
    return slot >= 0 && slot < WarRecord::kWarRewardSlotCount ? kRewardGroups[group].slots[slot] : Reward{};
}

} // namespace

void WarRecord::VisitFields(FieldVisitor& visit) {
    constexpr NumberRule<int> kUnranked{.absent = -1, .range = {-1, INT_MAX}};
    visit("MeWarRank", MeWarRank, kUnranked);
    visit("MeWarRankPrev", MeWarRankPrev, kUnranked);
    visit("MeBestWarRank", MeBestWarRank, kUnranked);
    visit("MeBestWarRankSeason", MeBestWarRankSeason, kUnranked);
    visit("MeBestWarRankScore", MeBestWarRankScore, kUnranked);
    visit("AwardWarTrophy1stCount", AwardWarTrophy1stCount, {.kept = true});
    visit("AwardWarTrophy2ndCount", AwardWarTrophy2ndCount, {.kept = true});
    visit("AwardWarTrophy3rdCount", AwardWarTrophy3rdCount, {.kept = true});
    visit("AwardWarMedalCount", AwardWarMedalCount, {.kept = true});
    visit("AvatarsUnlocked", AvatarsUnlocked, {.range = {0, kAvatarCount}, .kept = true});
}

// Takes the first group whose `lastPosition` is not below the position: 7 passes 1, 2 and 3 and
// stops at 10, which is group 3. Positions below 1, such as the unranked -1, get the last group.
int WarRecord::GetWarRewardsGroupByPosition(int position) {
    if (position < 1) return kWarRewardGroupCount - 1;
    int group = 0;
    while (position > kRewardGroups[group].lastPosition) ++group;
    return group;
}

WarReward WarRecord::GetWarRewardType(int group, int slot) {
    return FindReward(group, slot).type;
}

int WarRecord::GetWarRewardCount(int group, int slot) {
    return FindReward(group, slot).count;
}

// Slot 0 decides; from position 11 on it is empty, so nothing is counted.
void WarRecord::AddWarAward(int position) {
    switch (GetWarRewardType(GetWarRewardsGroupByPosition(position), 0)) {
    case Trophy1st: AwardWarTrophy1stCount = AddCounts(AwardWarTrophy1stCount, 1); break;
    case Trophy2nd: AwardWarTrophy2ndCount = AddCounts(AwardWarTrophy2ndCount, 1); break;
    case Trophy3rd: AwardWarTrophy3rdCount = AddCounts(AwardWarTrophy3rdCount, 1); break;
    case Medal: AwardWarMedalCount = AddCounts(AwardWarMedalCount, 1); break;
    default: break;
    }
}

std::string WarRecord::GetWarAwardsText() const {
    // Counts of 1, 0, 2 and 5 give "1025"; changing the order or format changes any digest made
    // over the text.
    return fmt::format("{}{}{}{}", AwardWarTrophy1stCount, AwardWarTrophy2ndCount, AwardWarTrophy3rdCount,
                       AwardWarMedalCount);
}

void WarRecord::ClearWarAwards() {
    AwardWarTrophy1stCount = AwardWarTrophy2ndCount = AwardWarTrophy3rdCount = AwardWarMedalCount = 0;
}

} // namespace verdantia
