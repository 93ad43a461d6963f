/*
 * Fills the booster window for hot dogs, with wording that depends on whether they are already
 * being served. Starting and extending go through the same `StartBoost` call.
 */
#include "game/screens/boosters/HotdogLayer.h"

#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

HotdogLayer::HotdogLayer()
    : BoosterLayer({.title = "HOT DOG",
                    .tutorialStep = TutorialStep::ServeHotdog,
                    .tutorialEvent = "first_hotdog",
                    .videoLogName = "hotdog",
                    .appEvent = "VideoAd - serve hot dog"}) {}

void HotdogLayer::ShowOffer() {
    // Read once per showing; the offer keeps this wording until it is laid out again.
    const bool serving = GetMainLayer()->IsServingHotdog();
    whileShown.AddParagraph(serving ? "View a short ad to extend serving hot dog by 4h! Up to 32 hours!"
                                    : "View a short ad and get x4 profits! You can extend the time up to 32 hours!",
                            From(videoButton, 0, 750));
    // Each element is placed from an earlier one, back to the button, so moving one shifts those
    // that hang on it.
    Sprite* picture = whileShown.AddPicture("ui_hotdog.png", From(videoButton, 0, 350));
    Sprite* bubble = AddDurationBubble(From(picture, 320, -24), serving ? "+4" : "4", "hours!", 0.7f);
    Sprite* plate = whileShown.AddPlate(From(bubble, 0, 240), "ui_label_flatsquare_big.png");
    AddMultiplier("hud_stats_cash.png", From(plate, -40, 0), 0.8f, "x4");
}

const char* HotdogLayer::GetButtonCaption() const {
    return GetMainLayer()->IsServingHotdog() ? "View to extend!" : "Serve hot dog!";
}

void HotdogLayer::StartBoost() {
    GetMainLayer()->ServeHotdog();
}

} // namespace verdantia
