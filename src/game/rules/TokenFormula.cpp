#include "game/rules/TokenFormula.h"

#include <cmath>

namespace verdantia {

namespace {

constexpr uint64_t kTokenFactor = 150;
constexpr uint64_t kTokenDivisor = 40'000'000'000'000;
// The formula drops more fractions as the cash grows: the quotient's above the first limit, the root's too above the
// second. The token count so dips just past a limit, which is part of the balance.
constexpr uint64_t kSmallQuotientLimit = 1'000'000'000'000'000;
constexpr uint64_t kWordSizeLimit = 18'000'000'000'000'000'000u;

} // namespace

BigNumber GetTokensWorth(const BigNumber& lifetimeCash) {
    const BigNumber wholeCash = lifetimeCash / 100;
    if (wholeCash > kWordSizeLimit) return (wholeCash / kTokenDivisor).Sqrt() * kTokenFactor;

    const uint64_t cash = wholeCash.ToUint64();
    const double quotient = cash > kSmallQuotientLimit ? static_cast<double>(cash / kTokenDivisor)
                                                       : static_cast<double>(cash) / kTokenDivisor;
    return BigNumber(static_cast<uint64_t>(kTokenFactor * std::sqrt(quotient)));
}

} // namespace verdantia
