/*
 * Lays out a text and two camp emblems facing each other across a VS label, at x -320 and 320. The
 * camps show dashes in place of scores.
 */
#include "game/multiplayer/MPCampWarContentContainer.h"

#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

void MPCampWarContentContainer::Setup() {
    page.AddParagraph("A new multiplayer feature will be introduced soon: CAMP WARS! Players from two different camps "
                      "will fight together to beat the other camp for new rewards!",
                      FromCentre(0, -136), {.scale = 0.7f, .width = 1300});
    page.AddLabel("VS", FromCentre(0, 144), {.scale = 1.1f});
    CreateCamp("icon_camp_ios_big.png", -320);
    CreateCamp("icon_camp_android_big.png", 320);
    MultiplayerContentContainer::Setup();
}

// The shadow and the plate are placed relative to the emblem, so they move with it. The plate ends
// up at 144 - 210 = -66, level with the hourglass.
void MPCampWarContentContainer::CreateCamp(std::string_view emblem, float x) {
    const Sprite* icon = page.AddPicture(emblem, FromCentre(x, 144), {.z = 67});
    page.AddPicture("ui_element_shadow_small.png", From(icon, 0, -140));
    const Sprite* plate = page.AddPlate(From(icon, 0, -210), "label_campwar.png", color::kRowTeal);
    page.AddLabel("- - -", plate->position(), {.scale = 0.7f, .color = color::kPaleYellow});
}

bool MPCampWarContentContainer::HasLeaderboard() const {
    return GetMainLayer()->CanParticipateInWar();
}

} // namespace verdantia
