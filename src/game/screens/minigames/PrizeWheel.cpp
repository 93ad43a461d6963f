/*
 * Draws the prizes and amounts of an eight-segment wheel, puts them into words and does the
 * wheel's angle arithmetic, all in static functions that keep no state. The amount tables serve
 * both the drawing of an amount and the check of one. The angle functions share one frame: the
 * pointer stands at wheel angle 270 at rotation 0, and a clockwise turn brings smaller wheel
 * angles under it.
 */
#include "game/screens/minigames/PrizeWheel.h"

#include "engine/base/Random.h"
#include "framework/app/TimeText.h"
#include "game/rules/Ids.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>

namespace verdantia {

namespace {

/// The wheel angle under the pointer at rotation 0.
constexpr float kPointerAngle = 270;
constexpr float kKickDegrees = 10;

/// What a wheel that holds no prize of the fossil or the memory game holds instead; the rest is drawn.
constexpr WheelPrize kPlainPrizes[] = {WheelPrize::Cash, WheelPrize::Gems, WheelPrize::Pawboxes};

constexpr int kCashHours[] = {1, 3, 5};
constexpr int kGems[] = {1, 3, 5};
constexpr int kPawboxes[] = {1, 2, 3};
constexpr int kCoins[] = {10, 20, 30};
constexpr int kStoneParts[] = {5, 10};

// The spans view constants that live as long as the program. `None` gives an empty span, which
// `DrawAmount` turns into 0 and `CanDraw` into false.
std::span<const int> AmountsOf(WheelPrize prize) {
    switch (prize) {
    case WheelPrize::Cash: return kCashHours;
    case WheelPrize::Gems: return kGems;
    case WheelPrize::Pawboxes: return kPawboxes;
    case WheelPrize::FossilCoins:
    case WheelPrize::MythicalCoins: return kCoins;
    case WheelPrize::StoneParts: return kStoneParts;
    case WheelPrize::None: break;
    }
    return {};
}

} // namespace

std::vector<WheelPrize> PrizeWheel::DrawPrizePool(const Games& games) {
    std::vector<WheelPrize> pool;
    if (games.fossilStones) {
        pool.push_back(WheelPrize::FossilCoins);
        if (games.stoneParts) pool.push_back(WheelPrize::StoneParts);
    }
    if (games.memoryGame) pool.push_back(WheelPrize::MythicalCoins);

    pool.insert(pool.end(), {WheelPrize::Cash, WheelPrize::Cash});
    if (!games.fossilStones) pool.push_back(WheelPrize::Cash);
    if (!games.memoryGame) pool.push_back(WheelPrize::Cash);
    pool.push_back(WheelPrize::Gems);
    if (!games.fossilStones || !games.memoryGame) pool.push_back(WheelPrize::Gems);
    // By now the pool holds six to eight prizes: six with both games but no stone parts, eight
    // with stone parts but no memory game. The loop below fills the gap and can't overshoot.
    pool.push_back(WheelPrize::Pawboxes);

    while (std::ssize(pool) < kSegmentCount) pool.push_back(kPlainPrizes[randomBelow(std::ssize(kPlainPrizes))]);
    return pool;
}

int PrizeWheel::DrawAmount(WheelPrize prize) {
    const std::span<const int> amounts = AmountsOf(prize);
    return amounts.empty() ? 0 : amounts[randomBelow(static_cast<int>(amounts.size()))];
}

bool PrizeWheel::CanDraw(WheelPrize prize, int amount) {
    return std::ranges::find(AmountsOf(prize), amount) != AmountsOf(prize).end();
}

std::string PrizeWheel::PrizeText(WheelPrize prize, int amount) {
    switch (prize) {
    case WheelPrize::Cash: return fmt::format("{}h PROFITS", amount);
    case WheelPrize::Gems: return amount == 1 ? "1 GEM" : fmt::format("{} GEMS", amount);
    case WheelPrize::Pawboxes: return "PAWBOX";
    case WheelPrize::FossilCoins: return fmt::format("{} FOSSIL COINS", amount);
    case WheelPrize::MythicalCoins: return fmt::format("{} MYTHICAL COINS", amount);
    case WheelPrize::StoneParts: return fmt::format("{} FOSSIL STONE PARTS", amount);
    case WheelPrize::None: break;
    }
    return {};
}

std::string PrizeWheel::CountdownText(double seconds) {
    const double wait = std::isfinite(seconds) ? std::max(seconds, 0.0) : 0;
    // An int of milliseconds reaches to about 24.8 days.
    if (wait * 1000 < std::numeric_limits<int>::max()) return TimeText::FormatTimeText(static_cast<int>(wait * 1000));
    // Longer than the int of milliseconds that the words are counted in holds, and so in their form for hours.
    const auto total = static_cast<std::int64_t>(std::min(wait, 1e18));
    // 2,200,000 seconds give "611h 6m 40s". The cap of 1e18 keeps the cast within 64 bits.
    const std::int64_t hours = total / kSecondsPerHour;
    const std::int64_t minutes = total / 60 % 60;
    const std::int64_t rest = total % 60;
    if (rest != 0) return fmt::format("{}h {}m {}s", hours, minutes, rest);
    return minutes != 0 ? fmt::format("{}h {}m", hours, minutes) : fmt::format("{}h", hours);
}

float PrizeWheel::Normalized(float degrees) {
    float angle = std::fmod(degrees, 360.0f);
    // `fmod` keeps the sign of its input, so -90 is still -90 here and becomes 270.
    if (angle < 0) angle += 360;
    // A tiny negative angle comes out as 360.
    return angle >= 360 ? 0 : angle;
}

// At rotation 100 the pointer is at 270 - 100 = 170, in segment 3 (135 to 180). At 300 it is at
// -30, which is 330, in segment 7.
int PrizeWheel::SegmentUnderPointer(float rotation) {
    float angle = kPointerAngle - Normalized(rotation);
    if (angle < 0) angle += 360;
    // An edge belongs to the segment that ends there; the edge at 0 to the last one.
    for (int segment = 0; segment < kSegmentCount - 1; ++segment) {
        if (angle > kSegmentDegrees * segment && angle <= kSegmentDegrees * (segment + 1)) return segment;
    }
    return kSegmentCount - 1;
}

// From 350 to 10 the turn is 10 - (-10) = 20, and from 10 to 350 it is -20. Both angles must lie
// within one turn from 0.
float PrizeWheel::FingerTurn(float from, float to) {
    if (to > 270 && from < 90) return to - (from + 360);
    if (to < 90 && from > 270) return to - (from - 360);
    return to - from;
}

float PrizeWheel::DragSpeed(float revolutions, double seconds) {
    return seconds > 0 ? static_cast<float>(revolutions / seconds) : 0;
}

float PrizeWheel::BezierBlend(float progress) {
    return std::pow(progress - 1, 5.0f) + 1;
}

float PrizeWheel::PointerKick(float before, float after) {
    // Without unwrapping: an edge that passes while the angles wrap round goes unheard.
    const float from = Normalized(before + 90);
    // With 90 added, an edge is under the pointer at each multiple of 45. A turn from 40 to 50
    // goes from 130 to 140, past the edge at 135, and gives -10.
    const float to = Normalized(after + 90);
    for (int edge = 0; edge < kSegmentCount; ++edge) {
        const float angle = kSegmentDegrees * edge;
        // The start counts and the end doesn't, so an edge on which a frame stops is heard once,
        // as the wheel moves on.
        if (after > before && from <= angle && angle < to) return -kKickDegrees;
        if (after < before && to < angle && angle <= from) return kKickDegrees;
    }
    return 0;
}

} // namespace verdantia
