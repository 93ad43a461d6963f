/*
 * Adds a title, a text, a picture and one button to the message window, and the button swaps the
 * window for the screen that gives gems for videos.
 */
#include "game/screens/progression/NotEnoughGemsLayer.h"

#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

void NotEnoughGemsLayer::init() {
    MessageWindowLayer::init();
    SetTitle("NOT ENOUGH GEMS!");
}

void NotEnoughGemsLayer::CreateMenuItems(MenuItems& items) {
    AddButton(items, ButtonTag::GetMoreGems, "Get more", FromCentre(0, kButtonY));
}

void NotEnoughGemsLayer::OnShow() {
    whileShown.AddParagraph("You don't have enough gems for this. Do you want to get some?",
                            FromCentre(0, kButtonY + 740));
    whileShown.AddPicture("ui_notenoughgems.png", FromCentre(0, kButtonY + 350));
    MessageWindowLayer::OnShow();
}

void NotEnoughGemsLayer::MenuCallback(Node* sender) {
    if (TappedTag(sender) == ButtonTag::GetMoreGems) {
        // This window is closed before the other screen is opened, so that the back step does not
        // fall on the new screen.
        OnBack(false);
        GetMainLayer()->ShowOverlayMenu(ScreenId::VideoForGems);
    }
    MessageWindowLayer::MenuCallback(sender);
}

} // namespace verdantia
