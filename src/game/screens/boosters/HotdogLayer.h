#pragma once

#include "game/screens/boosters/BoosterLayer.h"

namespace verdantia {

/// Offers four hours of hot dogs, and so of fourfold profits, for a video.
class HotdogLayer : public BoosterLayer {
public:
    HotdogLayer();

private:
    void ShowOffer() override;
    const char* GetButtonCaption() const override;
    void StartBoost() override;
};

} // namespace verdantia
