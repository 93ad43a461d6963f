/*
 * Fills the booster window for the zoo party, with an offer and a caption that do not depend on
 * the game's state.
 */
#include "game/screens/boosters/ZooPartyLayer.h"

#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

ZooPartyLayer::ZooPartyLayer()
    : BoosterLayer({.title = "ZOO PARTY",
                    .tutorialStep = TutorialStep::ZooParty,
                    .tutorialEvent = "first_zooparty",
                    .videoLogName = "zoo_party",
                    .appEvent = "VideoAd - zoo party"}) {}

void ZooPartyLayer::ShowOffer() {
    whileShown.AddParagraph("View a short ad to start a party for your animals and visitors! "
                            "You will get x4 profits and collect x2 stars!",
                            From(videoButton, 0, 750), {.scale = 0.5f, .width = 800});
    Sprite* picture = whileShown.AddPicture("ui_zooparty.png", From(videoButton, 0, 358));
    // The duration is plain text here, so a change to the party's real length has to be repeated
    // by hand.
    Sprite* bubble = AddDurationBubble(From(picture, 320, -162), "29", "seconds!", 0.6f);
    Sprite* plate = whileShown.AddPlate(From(bubble, 0, 330), "ui_label_square_big.png");
    // The two rows sit 44 above and below the plate's centre, with the icons 40 to the left to
    // leave room for the factors.
    AddMultiplier("hud_stats_cash.png", From(plate, -40, 44), 0.8f, "x4");
    AddMultiplier("hud_stats_star.png", From(plate, -40, -44), 0.7f, "x2");
}

const char* ZooPartyLayer::GetButtonCaption() const {
    return "Start the party!";
}

void ZooPartyLayer::StartBoost() {
    GetMainLayer()->ZooParty();
}

} // namespace verdantia
