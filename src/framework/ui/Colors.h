/// The colours that several screens share.
#pragma once

#include "engine/base/Color.h"

namespace verdantia {

namespace color {
// Components run red, green, blue, from 0 to 255. As namespace constants they are compiled into
// each source file that uses them, so a changed value takes effect only once those files are
// rebuilt.
constexpr Color kDisabledCaption{75, 75, 75};
constexpr Color kValueYellow{244, 255, 0};
constexpr Color kSubtitleYellow{252, 255, 0};
constexpr Color kPaleYellow{255, 237, 113};
constexpr Color kCounterGold{255, 200, 1};
constexpr Color kStarOrange{255, 132, 0};
constexpr Color kProgressOrange{255, 98, 13};
constexpr Color kBrightGreen{146, 246, 30};
constexpr Color kGlowGreen{178, 255, 108};
constexpr Color kGlowYellow{244, 255, 171};
constexpr Color kPlateBlue{19, 98, 172};
constexpr Color kDeepBlue{0, 62, 109};
constexpr Color kRowTeal{4, 39, 52};
constexpr Color kBannerNavy{9, 6, 25};
} // namespace color

} // namespace verdantia
