/// The card of one time skip.
#pragma once

#include "game/screens/progression/OfferCard.h"

namespace verdantia {

class Upgrade;

class TimeSkipItem : public OfferCard {
public:
    explicit TimeSkipItem(Upgrade* skip) : skip(skip) {}

    void init() override;

private:
    Upgrade* skip = nullptr;
};

} // namespace verdantia
