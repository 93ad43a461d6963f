/*
 * Shows one animal's encyclopedia page in two steps. `OnShow` lays out the window and a text
 * label, keeping both in `page` and `description`. `Setup` then hangs the animal's card on the
 * window and puts the real paragraph into the label, so it depends on the pointers that `OnShow`
 * has set.
 */
#include "game/screens/progression/AnimalopediaLayer.h"

#include "framework/app/GameAudio.h"
#include "game/screens/progression/AnimalCard.h"
#include "game/screens/progression/AnimalDescriptions.h"

namespace verdantia {
namespace {

constexpr int kContentZ = 68;

} // namespace

void AnimalopediaLayer::init() {
    OverlayLayer::init();
    dimSprite->setVisible(false);
}

void AnimalopediaLayer::OnShow() {
    OverlayLayer::OnShow();
    whileShown.AddPicture("animalopedia_background.png", FromCentre(0, 0), {.z = 63});
    page = whileShown.AddPicture("ui_animalopedia_window.png", FromCentre(0, -4), {.z = 67});
    whileShown.AddLabel("ANIMALOPEDIA", From(page, 0, 406), {.scale = 0.8f, .z = kContentZ});
    // Anchored at its top left corner, so a paragraph of any length starts at the same spot and
    // grows downwards.
    description = whileShown.AddLabel(
        "description goes here", From(page, -300, 330),
        {.scale = 0.6f, .width = 1080, .align = TextAlign::Left, .anchor = Vec2{0, 1}, .z = kContentZ});
    scheduleUpdate();
    PlaySound("ui_animalopedia");
}

void AnimalopediaLayer::Setup(int plot, AnimalKind kind, int index) {
    // Adds a card without taking away an earlier one, so call this once a showing.
    AnimalCard* card = whileShown.Add(make<AnimalCard>(), kContentZ);
    card->Setup(plot, kind, index);
    card->SetBonusInfoVisible(false);
    card->setPosition(From(page, -672, 22));
    description->setText(GetAnimalDescription(plot, kind, index));
}

} // namespace verdantia
