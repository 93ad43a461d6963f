/*
 * Prices specialist hires, holds the hired counts and computes percentage decreases on big
 * numbers.
 */
#include "game/rules/ZooSpecialists.h"

#include "game/rules/FieldVisitor.h"

#include <fmt/core.h>

namespace verdantia {

void DecreaseByPercent(BigNumber& result, const BigNumber& amount, int percent) {
    // Up to here the decrease keeps its fraction until it is subtracted, so the result rounds down; above, up.
    constexpr uint64_t kLargestFractionalProduct = 1'000'000'000'000'000;

    // `amount` is read again after `result` is overwritten, which is why the two must be distinct.
    result = amount;
    result *= percent;
    if (result <= kLargestFractionalProduct && !result.IsZero()) {
        // The product is small enough for a double to hold exactly. For 15 less 10 percent, 150 /
        // 100 is 1.5, and 13.5 is cut to 13.
        const auto decrease = static_cast<double>(result.ToUint64()) / 100;
        result = static_cast<uint64_t>(static_cast<double>(amount.ToUint64()) - decrease);
    } else {
        result /= 100;
        result.SubtractFrom(amount);
    }
}

void ZooSpecialists::VisitFields(FieldVisitor& visit) {
    for (int tab = 0; tab < kSpecialistKindCount; ++tab) {
        visit(fmt::format("ZooSpecialistCount{}", tab), ZooSpecialistCount[tab], {.range = {0, kMaxSpecialistsPerTab}});
    }
}

int ZooSpecialists::GetZooSpecialistPrice(Specialist /*tab*/, int hired) {
    constexpr int kFirstPrice = 15;
    constexpr int kPriceRise = 5;
    // Runs from 15 for the first hire to 55 for the ninth.
    return hired >= 0 && hired < kMaxSpecialistsPerTab ? kFirstPrice + kPriceRise * hired : 0;
}

const BigNumber& ZooSpecialists::CalcBigNumberPercentDecrease(const BigNumber& amount, int percent) {
    DecreaseByPercent(decreased, amount, percent);
    return decreased;
}

} // namespace verdantia
