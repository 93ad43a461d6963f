/*
 * Asks for confirmation before the game is reset, listing what is lost and what is kept. Yes
 * closes the window and resets the game through the main layer; No leads back to the settings,
 * from which this window is opened.
 */
#include "game/screens/dialogs/ResetLayer.h"

#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

void ResetLayer::init() {
    MessageWindowLayer::init();
    SetTitle("RESET EVERYTHING?");
}

void ResetLayer::CreateMenuItems(MenuItems& items) {
    AddButton(items, ButtonTag::No, "No", FromCentre(-200, kButtonY), {.images = "btn1"});
    AddButton(items, ButtonTag::Yes, "Yes", FromCentre(200, kButtonY), {.images = "btn1"});
}

void ResetLayer::OnShow() {
    whileShown.AddParagraph("You will loose everything! Your unlocked animals, cash, gems... will be gone!",
                            FromCentre(0, kButtonY + 710));
    whileShown.AddParagraph("You will NOT loose your awards and war avatar! So, you can continue to compete and keep "
                            "all the awards earned! Also you will keep the video for gems, hot dog and zoo party "
                            "purchased multipliers!",
                            FromCentre(0, kButtonY + 540));
    whileShown.AddParagraph("Do you want to reset the game and start over?", FromCentre(0, kButtonY + 220));
    MessageWindowLayer::OnShow();
    // Hidden after the base class has shown the window, so the visible ways out are Yes and No.
    closeButton->setVisible(false);
}

void ResetLayer::MenuCallback(Node* sender) {
    const ButtonTag tag = TappedTag(sender);
    if (tag == ButtonTag::Yes) {
        // The window is closed before the reset begins.
        OnBack(false);
        GetMainLayer()->ResetGame();
        // Returns at once, so the base class doesn't handle a tap whose window is already closed.
        return;
    }
    if (tag == ButtonTag::No) GetMainLayer()->ShowOverlayMenu(ScreenId::Settings);
    MessageWindowLayer::MenuCallback(sender);
}

} // namespace verdantia
