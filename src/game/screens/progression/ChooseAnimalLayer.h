#pragma once

#include "framework/ui/OverlayLayer.h"
#include "game/rules/Ids.h"

namespace verdantia {

class AnimalCard;

/// Offers the seven animals of a plot that is being bought; any that the collection has unlocked can move in.
class ChooseAnimalLayer : public OverlayLayer {
public:
    void init() override;
    void OnShow() override;
    bool OnTouchBegan(const Touch& touch) override;

    /// Before each showing.
    void SetupForPlot(int plot);

private:
    void AddCard(int plot, AnimalKind kind, int index, Vec2 position);
    void Choose(const AnimalCard& card);

    std::vector<AnimalCard*> cards;
};

} // namespace verdantia
