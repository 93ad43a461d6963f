/*
 * Asks for a rating and starts the platform's review when the player agrees. As in
 * NotHavingFunLayer, the button reports false to OnRateGameOfferDone and OnClose reports true.
 * Both the Rate and the Close buttons are logged.
 */
#include "game/screens/dialogs/RateGameLayer.h"

#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"
#include "platform/Platform.h"

namespace verdantia {

void RateGameLayer::init() {
    MessageWindowLayer::init();
    SetTitle("AWESOME!");
}

void RateGameLayer::CreateMenuItems(MenuItems& items) {
    AddButton(items, ButtonTag::Rate, "Rate Us", FromCentre(0, kButtonY), {.images = "btn3"});
}

void RateGameLayer::OnShow() {
    whileShown.AddParagraph("Help making Verdantia even more awesome. Rate us 5 stars, spread the word, help others "
                            "know Verdantia as well as you do!",
                            FromCentre(0, kButtonY + 700), {.scale = 0.7f, .width = 800});
    const Sprite* stars = whileShown.AddPicture("ui_rategame.png", FromCentre(0, kButtonY + 240));
    // Anchored at (0.13, 0.85) of its own size, so that point of the hand, not its middle, lands
    // at (264, -40) from the stars.
    whileShown.AddPicture("hand.png", From(stars, 264, -40), {.anchor = {0.13f, 0.85f}, .z = kTextZ});
    MessageWindowLayer::OnShow();
}

void RateGameLayer::MenuCallback(Node* sender) {
    const ButtonTag tag = TappedTag(sender);
    if (tag == ButtonTag::Rate) {
        GetMainLayer()->OnRateGameOfferDone(false);
        OnBack(false);
        platform::Review& review = *platform::Platform::get().review;
        // Must be set before rate(). The settings screen passes true to the same shared object, so
        // the value can't be assumed from an earlier call.
        review.setRateInStore(false);
        review.rate();
        LogItemEvent("rate_game", "rate");
    }
    if (tag == ButtonTag::Close) LogItemEvent("rate_game", "close");
    MessageWindowLayer::MenuCallback(sender);
}

void RateGameLayer::OnClose() {
    GetMainLayer()->OnRateGameOfferDone(true);
}

} // namespace verdantia
