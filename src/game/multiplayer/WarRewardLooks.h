/// How the awards and prizes of a war season are shown.
#pragma once

#include "game/rules/Ids.h"

#include <string>
#include <string_view>

namespace verdantia {

/// Of a reward group's slots; the prizes follow it.
constexpr int kWarAwardSlot = 0;

// Neither takes `WarReward::None`.
std::string_view WarRewardIcon(WarReward reward);
std::string_view WarRewardPicture(WarReward reward);

/// "x5", or "12h" for hours of cash.
std::string WarRewardCountText(WarReward reward, int count);

} // namespace verdantia
