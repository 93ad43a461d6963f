#pragma once

#include "game/rules/BigNumber.h"

namespace verdantia {

/// Watches the part of a cash amount that its short text shows: its size and its first three digits, down to whole
/// cash. An amount that grows every frame then costs two comparisons, and a new text only when that would differ.
class LeadingDigits {
public:
    /// True when they differ from those of the amount before, which at first is 0.
    bool Changed(const BigNumber& cash);

private:
    BigNumber from;
    BigNumber below{100};
};

} // namespace verdantia
