/// The announcement of the camp wars. It submits the player's score, but has no scores to show.
#pragma once

#include "game/multiplayer/MultiplayerContentContainer.h"

namespace verdantia {

class MPCampWarContentContainer : public MultiplayerContentContainer {
public:
    void Setup() override;
    bool HasLeaderboard() const override;

protected:
    Vec2 GetHourglassPosition() const override { return FromCentre(0, -66); }

private:
    void CreateCamp(std::string_view emblem, float x);
};

} // namespace verdantia
