#pragma once

#include "game/rules/BigNumber.h"
#include "game/rules/Ids.h"

#include <array>

namespace verdantia {

class FieldVisitor;

/// Sets `result`, which must not be `amount` itself, to `amount` less `percent` (1 to 100) of it.
void DecreaseByPercent(BigNumber& result, const BigNumber& amount, int percent);

/// The specialists hired with gems. Their effects are permanent: a release keeps them.
class ZooSpecialists {
public:
    static constexpr int kMaxSpecialistsPerTab = 9;

    void VisitFields(FieldVisitor& visit);

    int GetZooSpecialistsBought(Specialist tab) const { return ZooSpecialistCount[static_cast<int>(tab)]; }
    /// The gems for the next hire of a tab that has `hired` already; 0 when it is full.
    static int GetZooSpecialistPrice(Specialist tab, int hired);

    /// `DecreaseByPercent` for the spawn-price specialists. The next call overwrites the result.
    const BigNumber& CalcBigNumberPercentDecrease(const BigNumber& amount, int percent);

    std::array<int, kSpecialistKindCount> ZooSpecialistCount{};

private:
    BigNumber decreased;
};

} // namespace verdantia
