#pragma once

#include "game/rules/BigNumber.h"

namespace verdantia {

/// The wildlife tokens that lifetime earnings (in hundredths) are worth: 150 x the square root of cash / 4e13.
BigNumber GetTokensWorth(const BigNumber& lifetimeCash);

} // namespace verdantia
