/// The rules of the prize wheel, apart from its pictures: which prizes it holds, and where it comes to rest.
#pragma once

#include "game/rules/Ids.h"

#include <string>
#include <vector>

namespace verdantia {

/// Angles are in degrees, clockwise, as a node's rotation. The wheel's own angles start at its right-hand side, and
/// segment i covers the 45 degrees from 45 * i.
class PrizeWheel {
public:
    static constexpr int kSegmentCount = 8;
    static constexpr float kSegmentDegrees = 360.0f / kSegmentCount;
    /// A slower fling spins nothing.
    static constexpr float kSlowestSpin = 1;

    /// The player's games decide what may be won: with few of them the wheel holds more cash and gems.
    struct Games {
        bool fossilStones = false;
        bool stoneParts = false; ///< Once the fossil game's tutorial is done.
        bool memoryGame = false;
    };

    /// The eight prizes, in no order yet.
    static std::vector<WheelPrize> DrawPrizePool(const Games& games);
    static int DrawAmount(WheelPrize prize);
    /// Whether `DrawAmount` can give that amount of that prize.
    static bool CanDraw(WheelPrize prize, int amount);
    static std::string PrizeText(WheelPrize prize, int amount);
    /// The wait for the free spin in words ("11h 59m 59s"), however long it is.
    static std::string CountdownText(double seconds);

    /// Into [0, 360).
    static float Normalized(float degrees);
    /// The segment under the pointer at the top, for the wheel's rotation.
    static int SegmentUnderPointer(float rotation);
    /// The turn from one angle of the finger to the next, counter-clockwise positive as the angles, the short way
    /// across 0.
    static float FingerTurn(float from, float to);
    /// Revolutions per second; 0, too slow, for a drag that took no time.
    static float DragSpeed(float revolutions, double seconds);
    /// The share of the spin's angle turned at `progress` (0 to 1): fast at first and coming gently to rest.
    static float BezierBlend(float progress);
    /// The pointer's swing when a segment's edge passes it between two rotations: -10 or 10, else 0.
    static float PointerKick(float before, float after);
};

} // namespace verdantia
