/*
 * Looks up a reward's icon and larger picture in one fixed table and writes its count as text. The
 * two lookups share the table, so a new reward needs a single new row there.
 */
#include "game/multiplayer/WarRewardLooks.h"

#include <fmt/core.h>

namespace verdantia {

namespace {

struct Look {
    std::string_view icon;
    std::string_view picture;
};

/// By `WarReward`.
constexpr Look kLooks[] = {
    {"icon_war_trophy_1st.png", "award_war_trophy_1st.png"}, {"icon_war_trophy_2nd.png", "award_war_trophy_2nd.png"},
    {"icon_war_trophy_3rd.png", "award_war_trophy_3rd.png"}, {"icon_war_medal.png", "award_war_medal.png"},
    {"icon_gem.png", "spinandwin_reward_gem.png"},           {"icon_spin.png", "ui_offer_spin.png"},
    {"icon_pawbox.png", "spinandwin_reward_pawbox.png"},     {"hud_stats_cash.png", "spinandwin_reward_cash.png"},
};

} // namespace

// The reward's number is the row, unchecked, so the table must keep the order of the enum and the
// caller must leave out `None`.
std::string_view WarRewardIcon(WarReward reward) {
    return kLooks[static_cast<int>(reward)].icon;
}

std::string_view WarRewardPicture(WarReward reward) {
    return kLooks[static_cast<int>(reward)].picture;
}

std::string WarRewardCountText(WarReward reward, int count) {
    return reward == WarReward::HoursOfCash ? fmt::format("{}h", count) : fmt::format("x{}", count);
}

} // namespace verdantia
