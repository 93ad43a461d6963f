#pragma once

#include "engine/base/Geometry.h"
#include "game/rules/LeadingDigits.h"

namespace verdantia {

class Label;
class Node;
class Sprite;

/// The pictures and labels of one plot, all children of the zoo, and how they are laid out and animated. What they show
/// and when is decided by `AnimalPlot`.
class PlotNodes {
public:
    Sprite* PlotSprite = nullptr;
    Label* PlotNumberLabel = nullptr;
    Label* PriceLabel = nullptr;
    /// Stands over the price of a plot for sale, and over the stack of a bought one.
    Sprite* CashIcon = nullptr;

    Sprite* ProgressBarBack = nullptr;
    Sprite* ProgressBarFill = nullptr;
    Label* StackLabel = nullptr;

    Sprite* SpawnButton = nullptr;
    Label* AnimalCountLabel = nullptr;
    Sprite* SpawnBar = nullptr;
    Sprite* SpawnBarStart = nullptr;
    Sprite* SpawnBarEnd = nullptr;
    Sprite* SpawnPriceIcon = nullptr;
    Label* SpawnPriceLabel = nullptr;

    Sprite* WarPointsIcon = nullptr;
    Sprite* WarPointsGlowA = nullptr;
    Sprite* WarPointsGlowB = nullptr;

protected:
    void BuildNodes(Node* zoo, int plot, Vec2 position);

    void ShowForSale();
    void SetPriceVisible(bool visible);
    void ShowStack(const BigNumber& cash);
    /// The cycle bar and the stack's amount.
    void SetCycleNodesVisible(bool visible);
    /// `progress` is from 0 to 1.
    void FillCycleBar(double progress);
    /// For cycles too short to watch: the fill runs to and fro, the faster the shorter they are.
    void SweepCycleBar(double cycleSeconds, double dt);
    void ResetSweep();

    void SetSpawnNodesVisible(bool visible);
    void PopInSpawnNodes();
    /// Acknowledges a purchase.
    void NudgeSpawnButton();
    void ShowAnimalCount(int animals);
    void ShowSpawnPrice(const BigNumber& price, bool affordable);
    void FillSpawnBar(float progress);
    /// Keeps what is on the spawn button in place and in proportion while the button pops.
    void LayOutSpawnNodes();

    void PopInWarPoints();
    void HideWarPoints(bool animated);

private:
    void BuildSpawnNodes(Node* zoo);
    void BuildWarPointNodes(Node* zoo);

    LeadingDigits shownStack;
    int shownAnimals = 0;
    bool ProgressBarSweepFromRight = false;
    float ProgressBarSweepPos = 0;
    float ProgressBarSweepDir = 1;
};

} // namespace verdantia
