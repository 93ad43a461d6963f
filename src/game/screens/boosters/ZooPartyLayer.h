#pragma once

#include "game/screens/boosters/BoosterLayer.h"

namespace verdantia {

/// Offers the clown's party, with fourfold profits and double stars, for a video.
class ZooPartyLayer : public BoosterLayer {
public:
    ZooPartyLayer();

private:
    void ShowOffer() override;
    const char* GetButtonCaption() const override;
    void StartBoost() override;
};

} // namespace verdantia
