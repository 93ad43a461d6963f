#pragma once

#include "drive/DrivenGame.h"

namespace verdantia {

constexpr int kLateAnimalsPerPlot = 5000;

/// A running game with nine automated plots, 300-digit cash and every feature, a few seconds after its launch.
class LateZoo : public DrivenGame {
public:
    explicit LateZoo(int animalsPerPlot = kLateAnimalsPerPlot, DriveOptions driveOptions = {});

    /// Runs driver commands. Throws when one fails.
    void Play(const std::string& commands);
};

} // namespace verdantia
