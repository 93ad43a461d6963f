/*
 * Lays out one card for each animal of a plot and passes the player's pick to the main layer.
 * `SetupForPlot` rebuilds the cards, `OnTouchBegan` finds the touched one, and `Choose` reads the
 * plot, kind and index back from it. The cards hang on the layer itself, so they stay until the
 * next `SetupForPlot`.
 */
#include "game/screens/progression/ChooseAnimalLayer.h"

#include "framework/app/GameAudio.h"
#include "game/app/GameManager.h"
#include "game/screens/progression/AnimalCard.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

void ChooseAnimalLayer::init() {
    OverlayLayer::init();
    SetNodesVisible({dimSprite, closeButton}, false);
    const Sprite* plate = AddPicture("ui_title.png", FromCentre(0, 470));
    AddLabel("CHOOSE AN ANIMAL", plate->position(), {.scale = 0.7f});
}

void ChooseAnimalLayer::OnShow() {
    OverlayLayer::OnShow();
    whileShown.AddPicture("ui_openpawbox_background.png", FromCentre(0, 0), {.z = 63});
}

void ChooseAnimalLayer::SetupForPlot(int plot) {
    // `cards` only points at child nodes, so both must be emptied together.
    for (AnimalCard* card : cards) card->removeFromParent();
    cards.clear();

    // Columns are centred on slot 2: slot 0 sits at -808 and slot 3 at 404.
    for (int slot = 0; slot < kWildSlotCount; ++slot)
        AddCard(plot, AnimalKind::Wild, slot, FromCentre((slot - 2) * 404.0f, 132));
    AddCard(plot, AnimalKind::Extinct, 0, FromCentre(-202, -334));
    AddCard(plot, AnimalKind::Mythical, 0, FromCentre(202, -334));
}

void ChooseAnimalLayer::AddCard(int plot, AnimalKind kind, int index, Vec2 position) {
    AnimalCard* card = Add(make<AnimalCard>(), kPictureZ);
    card->Setup(plot, kind, index);
    card->SetBonusInfoVisible(false);
    card->setPosition(position);
    card->setScale(0.7f);
    cards.push_back(card);
}

bool ChooseAnimalLayer::OnTouchBegan(const Touch& touch) {
    for (const AnimalCard* card : cards) {
        // Runs inside the loop over `cards`, so nothing that `Choose` sets off may rebuild that
        // list.
        if (card->IsPointIn(touch.location)) Choose(*card);
    }
    return OverlayLayer::OnTouchBegan(touch);
}

void ChooseAnimalLayer::Choose(const AnimalCard& card) {
    if (!card.IsUnlocked()) {
        PlaySound("disabled");
        return;
    }
    GetMainLayer()->OnChooseAnimalForPlot(card.plot, card.kind, card.index);
    OnBack(true);
    PlaySound("tap_select");
}

} // namespace verdantia
